#pragma once
// The shared print information, for the platform layer only: one printer for the process,
// whose page layout the page set-up and printing use and change.

#include <QPrinter>

QPrinter& GetSharedPrinter();
