#pragma once

#include "zus_tax/ZusBuffer.h"

// A ZUS document with every field filled: a transfer of the social
// insurance fund by an own company, second identifier REGON.
DaneZus przykladowy_zus();
