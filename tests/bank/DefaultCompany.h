#pragma once

#include <QtGlobal>
#include <functional>

class ContractorRecord;

// Stores an own company with its short name and name, what `dane` sets
// besides, as the default own company with its first account suggested;
// its id1.
qint32 dodaj_domyslna_firme(const std::function<void(ContractorRecord&)>& dane);
