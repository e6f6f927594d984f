#pragma once

// A few own companies, contractors, stored documents, templates, incoming
// payments and auctions, so that the screens show something plausible.
// Fills the open stan().baza_danych.
void wstaw_przykladowe_dane();
