// A screen that uses the layers below it: the build takes it.
#include "domain/Money.h"
#include "printing/PrintDialog.h"
#include "storage/Database.h"
