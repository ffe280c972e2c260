// Moving texts and paths between the program's UTF-8 and Qt's QString.
#pragma once

#include <QDir>
#include <QString>
#include <string>
#include <string_view>

namespace trevalo {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A path as Qt hands it out ('/' everywhere), in the system's own form (C:\data on Windows).
inline std::string NativePath(const QString& path) {
  return ToUtf8(QDir::toNativeSeparators(path));
}

}  // namespace trevalo
