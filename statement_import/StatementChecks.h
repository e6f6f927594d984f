#pragma once

#include <QString>
#include <vector>

struct Mt940Statement;

// The checks a statement file passes before anything of it is stored. Each
// gives an empty text when the file passes, else a Polish message that names
// the statement page and its line.

// Every page: opening balance plus its movements equals its closing balance;
// and a page that follows another page of the same account opens with the
// balance that one closed with.
QString sprawdz_salda(const std::vector<Mt940Statement>& wyciagi);
