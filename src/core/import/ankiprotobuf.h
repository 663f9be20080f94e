// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

#include <optional>

// The few values the importer needs from the protocol-buffer messages an Anki package
// keeps (its version, a note type's kind, a template's formats, a deck's kind). Fields
// of other numbers and wire types are passed over; a damaged message gives nothing.

// The last varint of field number field.
std::optional<quint64> protobufVarint(QByteArrayView message, int field);
// The last length-delimited value (a string, bytes or a nested message) of field.
std::optional<QByteArrayView> protobufBytes(QByteArrayView message, int field);
