#pragma once

// The state of a stored document (column bufor): approved, or a working
// copy that waits in the register's buffer.
enum class DocumentState { Approved = 0, WorkingCopy = 1 };

// The value of the column bufor.
constexpr int bufor_sql(DocumentState s) { return static_cast<int>(s); }
