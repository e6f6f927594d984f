#pragma once

// The state of a stored document (column bufor): approved, or a working
// copy that waits in the register's buffer.
enum class StanDokumentu { Zatwierdzony = 0, KopiaRobocza = 1 };

// The value of the column bufor.
constexpr int bufor_sql(StanDokumentu s) { return static_cast<int>(s); }
