// A rule of the domain that reaches for a widget: the build must refuse it.
#include "domain/Money.h"
#include "widgets/Messages.h"
