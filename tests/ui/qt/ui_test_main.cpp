// The widget tests' main: one QApplication for all tests of an executable.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Offscreen, on a screen of 1366 x 768 (a small laptop's, where the designed window still
  // fits), and in a neutral locale unless a test's environment names one (an empty LC_ALL
  // included): set here because a discovered test takes only one environment variable.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
      qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen")) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TREVALO_OFFSCREEN_SCREEN);
  }
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "C.UTF-8");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trevalo"));
  return RUN_ALL_TESTS();
}
