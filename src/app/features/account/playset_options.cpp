#include "playset_options.h"

#include "core/utils/text_rules.h"

namespace tessaro::playset_options {

namespace {

QString folded(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isEcmaSpace(c))
            kept.append(c);
    }
    return kept.toLower();
}

} // namespace

const QList<Group> &groups()
{
    static const QList<Group> table = {
        {QStringLiteral("کیفیت پخش پیش‌فرض"), Field::Quality,
         {{QStringLiteral("1080"), QStringLiteral("0")}, {QStringLiteral("720"), QStringLiteral("1")},
          {QStringLiteral("480"), QStringLiteral("2")}}},
        {QStringLiteral("اندازه زیرنویس"), Field::Size,
         {{QStringLiteral("کوچک"), QStringLiteral("18.1")}, {QStringLiteral("متوسط"), QStringLiteral("28.96")},
          {QStringLiteral("بزرگ"), QStringLiteral("45")}, {QStringLiteral("خیلی بزرگ"), QStringLiteral("65")}}},
        {QStringLiteral("رنگ زیرنویس"), Field::Color,
         {{QStringLiteral("سفید"), QStringLiteral("#FFFFFF")}, {QStringLiteral("زرد"), QStringLiteral("#FFFF00")},
          {QStringLiteral("نیلی"), QStringLiteral("#00FFFF")}, {QStringLiteral("سبز"), QStringLiteral("#00FF00")}}},
        {QStringLiteral("رنگ زمینه زیرنویس"), Field::Background,
         {{QStringLiteral("بی‌رنگ"), QStringLiteral("none")},
          {QStringLiteral("تیره کم‌رنگ"), QStringLiteral("rgba(0, 0, 0, 0.5)")},
          {QStringLiteral("مشکی"), QStringLiteral("#000000")}}},
        {QStringLiteral("فاصله زیرنویس از پایین تصویر"), Field::Spacing,
         {{QStringLiteral("پیش‌فرض"), QStringLiteral("0")}, {QStringLiteral("کم"), QStringLiteral("40")},
          {QStringLiteral("متوسط"), QStringLiteral("80")}, {QStringLiteral("زیاد"), QStringLiteral("120")}}},
        {QStringLiteral("نوع نمایش زیرنویس"), Field::Style,
         {{QStringLiteral("پیش‌فرض"), QStringLiteral("default")}, {QStringLiteral("ساده"), QStringLiteral("none")},
          {QStringLiteral("دورخط"), QStringLiteral("outline")}, {QStringLiteral("سایه"), QStringLiteral("shadow")},
          {QStringLiteral("برجسته"), QStringLiteral("raised")}, {QStringLiteral("فرورفته"), QStringLiteral("depressed")}}},
    };
    return table;
}

QString valueOf(const UserPlayset &playset, Field field)
{
    switch (field) {
    case Field::Quality: return QString::number(playset.quality());
    case Field::Size: return playset.sizeSubtitle();
    case Field::Color: return playset.colorSubtitle();
    case Field::Background: return playset.bgSubtitle();
    case Field::Spacing: return QString::number(playset.spacingSubtitle());
    case Field::Style: return playset.typeSubtitle();
    }
    return {};
}

bool matches(const QString &stored, const QString &optionValue)
{
    return folded(stored) == folded(optionValue);
}

UserPlayset with(const UserPlayset &playset, Field field, const QString &value)
{
    UserPlayset::Fields fields = playset.fields();
    switch (field) {
    case Field::Quality: fields.quality = value.toLongLong(); break;
    case Field::Size: fields.sizeSubtitle = value; break;
    case Field::Color: fields.colorSubtitle = value; break;
    case Field::Background: fields.bgSubtitle = value; break;
    case Field::Spacing: fields.spacingSubtitle = value.toLongLong(); break;
    case Field::Style: fields.typeSubtitle = value; break;
    }
    return UserPlayset(fields);
}

} // namespace tessaro::playset_options
