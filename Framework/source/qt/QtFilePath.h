#pragma once
// File paths from the platform's URLs, for the platform layer only.

#include "FilePath.h"

#include <QUrl>

// The path of a local-file URL.
CFilePath MakeFilePath(const QUrl& url);
