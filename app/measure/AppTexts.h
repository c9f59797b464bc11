#pragma once
// The names of the application's texts, beside the framework's in UiText, so that a text's
// number stands only in its table (AppTexts.inc).

#include "StringTable.h"

namespace UiText {
enum AppId : CStringTable::Id {
#define ZTEXT(name, id, text) name = id,
#include "measure/AppTexts.inc"
#undef ZTEXT
};
}
