#pragma once
// Failures of the data store, thrown with a Polish message.

#include <QString>

#include <functional>
#include <stdexcept>

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Runs `write`; a DbError it throws is shown in an error box, under `failure` when one is
// given, and gives false. The window that saves keeps what was typed and stays open.
bool WrittenOrReported(const QString& failure, const std::function<void()>& write);
