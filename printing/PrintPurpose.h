#pragma once

// Where a print job goes: the preview pages or the printer (a PDF file
// counts as a printer).
enum class PrintPurpose { Preview = 0, Printer = 1 };
