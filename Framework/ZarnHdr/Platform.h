#pragma once
// The seam between the portable framework and the platform: what the framework needs of the
// system, declared in the framework's own headers (one on each line below, with what it
// declares) and defined by the platform layer in Framework/source/qt. The platform layer
// depends on the portable framework, never the reverse: a program links both, and the linker
// finds the platform's definitions of these calls. Including this header gives the whole seam;
// portable code includes the single headers it uses.

// Start-up: the application object, then the platform's graphics-system records, registered
// by PlatformInit and reached through GetGraphicsSystem; the platform's renderers draw into
// views the portable code passes as CViewHost, the platform's hosts deriving from it.
#include "PlatformApp.h"      // PlatformInit, IsPlatformReady
#include "GraphicsSystems.h"  // RegisterGraphicsSystems (defined here, called by the platform)
#include "ViewHost.h"         // CViewHost

// The run loop and its timers.
#include "Timer.h"            // AddBeforeWaitingObserver, StartWakeUpTimer, StopWakeUpTimer

// Windows, panels and menus: the toolkit's native views.
#include "Window.h"           // CreateNativeWindow, GetScreenArea
#include "DocWindow.h"        // TerminateApplication
#include "Panel.h"            // CreatePanelView
#include "Menu.h"             // CreateNativeMenu

// Native controls, alerts and the screen.
#include "MessageBox.h"       // RunPlatformAlert
#include "Dialog.h"           // CreateNativeDialog
#include "PlatformString.h"   // CPlatformString::CNative, CPlatformString::CPlatformString,
                              // CPlatformString::FromNative, CPlatformString::SetText
#include "SystemFont.h"       // CSystemFont::CNative, CSystemFont::GetFont, CSystemFont::MeasureNative
#include "Screen.h"           // GetMainScreenSize
#include "ScrollBar.h"        // CreateNativeScrollBar, GetScrollBarThickness
#include "Button.h"           // CreateNativeButton
#include "CheckBox.h"         // CreateNativeCheckBox
#include "RadioButton.h"      // CreateNativeRadioButton
#include "StaticText.h"       // CreateNativeStaticText
#include "TextField.h"        // CreateNativeTextField
#include "PopupList.h"        // CreateNativePopupList
#include "SpinEdit.h"         // CreateNativeSpinEdit
#include "Beep.h"             // PlayPlatformBeep
#include "TextCompare.h"      // CompareTextNoCase
#include "Cursor.h"           // MakeNativeCursor

// Files, folders and images.
#include "ErrorLog.h"         // GetDocumentsFolder
#include "FilePath.h"         // CFilePath::CFilePath(Location)
#include "PathUtils.h"        // EqualsNoCase
#include "ImageFileType.h"    // CImageFileType::Read, CImageFileType::Write, CImageFileType::LoadResource

// The pasteboard.
#include "Bitmap.h"           // CBitmap::CopyToPasteboard
#include "Pasteboard.h"       // PutPasteboardString, PutPasteboardText, PasteboardHasString,
                              // GetPasteboardString, GetPasteboardFormatted, GetPasteboardChangeCount

// Settings, locale and printing.
#include "Preferences.h"      // SetPrefString, GetPrefString, SetPrefInt, GetPrefInt
#include "LocaleInfo.h"       // GetLocaleCountryCode, GetLocaleUsesMetric, GetLocaleDecimalSeparator
#include "PageSetup.h"        // GetSharedPrintInfo
#include "SaveDlg.h"          // RunPlatformSavePanel
#include "PrintJob.h"         // RunPrint, HasPageSetupPanel, RunPageLayoutPanel

// The network and other programs.
#include "WebAccess.h"        // GetHttp, IsHostReachable, HasDefaultProgramForExtension,
                              // AnticipateDefaultProgramForExtension, HasDefaultProgramForUrl,
                              // OpenFileInDefaultProgram, OpenUrlInDefaultProgram
