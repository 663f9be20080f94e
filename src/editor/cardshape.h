// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CardSet;

// The changes to the shape of a card set that the editor makes. Each works in place and
// moves cards whole (texts and viewer marks together). The editor's enabling keeps the
// set between 1 and MaxCards cards; a call that would leave that range does nothing.

// Adds a blank card after the last one and returns its number.
int appendBlankCard(CardSet& set);

// Puts a blank card at place `at` (1 to the count); that card and every later one move
// up by one place.
void insertBlankCard(CardSet& set, int at);

// Removes card `at` and returns the number of the card to show next: the one that
// followed it, or the one before it when the last card was removed.
int deleteCard(CardSet& set, int at);
