#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>
#include <utility>

namespace tessaro {

// A link that is not a valid URI reference.
class UriFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A query's name–value pairs in the order names first appear; setting a name again replaces its value
// and keeps its place.
class OrderedQuery {
public:
    void set(const QString &name, const QString &value);
    [[nodiscard]] std::optional<QString> value(QStringView name) const;
    [[nodiscard]] const QList<std::pair<QString, QString>> &pairs() const { return m_pairs; }
    [[nodiscard]] bool isEmpty() const { return m_pairs.isEmpty(); }

    // name=value pairs joined by "&", both form-encoded; a pair with an empty value is its name alone.
    [[nodiscard]] QString toFormEncoded() const;

private:
    QList<std::pair<QString, QString>> m_pairs;
};

// Form encoding: A-Z, a-z, 0-9 and "-._~" stay, a blank becomes "+", every other character is written as
// its UTF-8 bytes percent-encoded with upper-case hexadecimal digits.
[[nodiscard]] QString formEncode(const QString &text);

// The parts of a URI reference (RFC 3986), as written.
class UriReference {
public:
    // None when the text is no valid URI reference: a broken percent escape, a scheme or port of the wrong
    // form, or a query that is not UTF-8 once decoded.
    [[nodiscard]] static std::optional<UriReference> parse(QStringView text);

    [[nodiscard]] const QString &scheme() const { return m_scheme; }
    [[nodiscard]] const std::optional<QString> &authority() const { return m_authority; }
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] const std::optional<QString> &query() const { return m_query; }
    [[nodiscard]] const std::optional<QString> &fragment() const { return m_fragment; }

    // The query's pairs, form-decoded ("+" is a blank); a pair without a name is dropped, a name met twice
    // keeps its first place and its last value.
    [[nodiscard]] const OrderedQuery &queryParameters() const { return m_parameters; }

    // The same reference with the query replaced (none removes it).
    [[nodiscard]] QString toStringWithQuery(const std::optional<QString> &query) const;

private:
    QString m_scheme;
    std::optional<QString> m_authority;
    QString m_path;
    std::optional<QString> m_query;
    std::optional<QString> m_fragment;
    OrderedQuery m_parameters;
};

} // namespace tessaro
