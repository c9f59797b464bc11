#pragma once
// The table of organisation lists: the nineteen lists in index order, built on the first
// lookup and destroyed at exit in reverse order.

#include "rules/SpecList.h"

#include <array>

const std::array<CSpecList, CSpecList::kCount>& GetSpecListTable();
