#pragma once
// Clipboard text, behind a small interface so tests can put a fake in place.

#include <QString>

#include <optional>

namespace cf {

class ZwischenablageDienst {
public:
    virtual ~ZwischenablageDienst() = default;
    // The clipboard's text, or nothing when it holds no text.
    virtual std::optional<QString> Text() const = 0;
    virtual void SetzeText(const QString& text) = 0;
};

// The active service (the system clipboard unless a test installed a fake).
ZwischenablageDienst& Zwischenablage();
// Installs a service (nullptr restores the real one); returns the previous
// fake, or nullptr when the real one was active.
ZwischenablageDienst* SetzeZwischenablageDienst(ZwischenablageDienst* dienst);

}  // namespace cf
