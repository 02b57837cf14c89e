#pragma once

#include <QLocale>

#include <gtest/gtest.h>

// The program runs with a Persian default locale, which prints Persian digits wherever a number is
// formatted through the locale. Tests that check for ASCII digits run under it.
class PersianDefaultLocale {
public:
    PersianDefaultLocale() : m_previous(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
        EXPECT_EQ(QLocale().toString(5), QStringLiteral("\u06f5")) << "the locale would not show the fault";
    }
    ~PersianDefaultLocale() { QLocale::setDefault(m_previous); }

    PersianDefaultLocale(const PersianDefaultLocale &) = delete;
    PersianDefaultLocale &operator=(const PersianDefaultLocale &) = delete;

private:
    QLocale m_previous;
};
