// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two texts of the information window: how to use the program, and who made it.
#pragma once

#include "common/author.h"

#include <QString>

#include <array>
#include <string_view>

namespace info {

// Joined with nothing between them; every blank at a seam belongs to a piece. The tenth piece, the address followed
// by three blanks, stands here as two so that the address is written once.
inline constexpr std::array<std::u16string_view, 12> AboutTextPieces{
    u"Περνώντας το ποντίκι πανω από το σύμβολο κάθε ",
    u"στοιχείου  βλέπεις το όνομα του.  Αν πατήσεις πανω σε κάποιο στοιχείο ",
    u"θα εμφανιστεί μια νέα οθόνη με πληροφορίες για το στοιχείο αυτό . ",
    u"Οι πληροφορίες για τα στοιχεία έχουν παρθεί απο διάφορες πηγές και ",
    u"έχουν ελεγχθεί αρκετά ώστε να μην υπάρχουν λάθη. Στις αριθμητικές τιμές",
    u" η υποδιαστολή δηλώνεται με τελεία(.) . Οι μαζικοί αριθμοί που βρίσκονται ",
    u"σε παρένθεση ανήκουν σε ισότοπα με  ποσοστό μικρότερο του 10% το καθένα.",
    u" Για οτιδήποτε έχει ",
    u"σχέση με το πρόγραμμα μπορείς να επικοινωνήσεις μαζί μου στην ηλεκτρονική διεύθυνση: ",
    AuthorAddress,
    u"   ",
    u"Το πρόγραμμα δίνεται ελεύθερα για μάθηση και διδασκαλία, όπως είναι, χωρίς καμία εγγύηση.",
};

inline constexpr std::array<std::u16string_view, 8> AuthorNotePieces{
    u"Με λένε Πλαστόνιο και είμαι χημικός. ",
    u"Σπούδασα Χημεία στο Πανεπιστήμιο Αθηνών ",
    u"και αργότερα παρακολούθησα μεταπτυχιακά μαθήματα διδακτικής των φυσικών επιστημών. ",
    u"Από το 1984 διδάσκω χημεία και φυσική ",
    u"σε γυμνάσια και λύκεια, ",
    u"όπου προσπαθώ να κάνω τα μαθήματα πιο ζωντανά για τους μαθητές μου. ",
    u"Με τους υπολογιστές ασχολούμαι από το 1991, ",
    u"και γράφω μικρά εκπαιδευτικά προγράμματα σαν κι αυτό για την τάξη μου.",
};

template <std::size_t N>
QString joined(const std::array<std::u16string_view, N> &pieces)
{
    QString text;
    for (std::u16string_view piece : pieces)
        text += QStringView(piece);
    return text;
}

} // namespace info
