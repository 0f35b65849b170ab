#pragma once
// A dynamically typed value as the windows and the database layer pass it around:
// Empty, Null, Boolean, whole number, double or text.

#include <QString>
#include <stdexcept>

namespace vb {

// Error numbers the program relies on.
enum ErrorNumber : int {
    ErrInvalidProcedureCall = 5,
    ErrOverflow = 6,
    ErrTypeMismatch = 13,
    ErrInvalidUseOfNull = 94,
    ErrNoCurrentRecord = 3021,
    ErrItemNotFound = 3265,
    ErrDatabase = 3001,      // generic database failure (open, statement)
    ErrObjectClosed = 3704,  // operation not allowed on a closed object
};

// An error with a number and a description, thrown by conversions and the database layer.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

class Value {
public:
    enum class Type { Empty, Null, Bool, Long, Double, String };

    Value() = default;
    Value(bool b) : type_(Type::Bool), i_(b ? -1 : 0) {}
    Value(int i) : type_(Type::Long), i_(i) {}
    Value(long long i) : type_(Type::Long), i_(i) {}
    Value(double d) : type_(Type::Double), d_(d) {}
    Value(const QString& s) : type_(Type::String), s_(s) {}
    Value(const char* s) : type_(Type::String), s_(QString::fromUtf8(s)) {}

    static Value null() { Value v; v.type_ = Type::Null; return v; }

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNumeric() const { return type_ == Type::Bool || type_ == Type::Long || type_ == Type::Double; }
    bool isString() const { return type_ == Type::String; }

    // Text of the value: numbers as general number text, Booleans "True"/"False",
    // Empty as "". Null throws error 94 (invalid use of Null).
    QString toString() const;
    // Strict number: text must convert fully (error 13), Null throws 94, Empty is 0.
    double toDouble() const;
    // Whole number, rounded half to even; error 6 when out of range.
    long long toLong() const;
    // Truth: a number is True when non-zero; text "True"/"False" or a number text.
    bool toBool() const;

    // Raw access without conversion.
    long long rawLong() const { return i_; }
    double rawDouble() const { return d_; }
    const QString& rawString() const { return s_; }

private:
    Type type_ = Type::Empty;
    long long i_ = 0;
    double d_ = 0.0;
    QString s_;
};

}  // namespace vb
