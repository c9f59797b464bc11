# The application's Qt glue: files under app/window/ (start-up, delegate, clipboard and
# open-panel glue), relative to the source tree. They alone of the application may include Qt;
# they build into a target of their own, trevalle_qt_glue, and every other application file
# builds without Qt's include paths.
set(TREVALLE_QT_GLUE
  app/window/QtRunApplication.cpp
  app/window/QtAppDelegate.h
  app/window/QtAppDelegate.cpp
  app/window/QtOpenPanel.h
  app/window/QtOpenPanel.cpp)
