// The widget tests' main: one QApplication for all tests of an executable.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Offscreen, and in a neutral locale unless a test's environment names one (an empty LC_ALL
  // included): set here because a discovered test takes only one environment variable.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "C.UTF-8");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trevalo"));
  return RUN_ALL_TESTS();
}
