/*
 * Reads and writes clipboard text through Qt's clipboard, or through whichever service has been
 * installed in its place.
 */
#include "platform/zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace cf {

namespace {

class QtZwischenablage : public ZwischenablageDienst {
public:
    std::optional<QString> Text() const override
    {
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        if (!daten || !daten->hasText())
            return std::nullopt;
        return daten->text();
    }
    void SetzeText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

QtZwischenablage& Real()
{
    static QtZwischenablage dienst;
    return dienst;
}

// Not owned: nothing here deletes it, so a service must outlive its installation.
ZwischenablageDienst* g_dienst = nullptr;

}  // namespace

ZwischenablageDienst& Zwischenablage() { return g_dienst ? *g_dienst : Real(); }

ZwischenablageDienst* SetzeZwischenablageDienst(ZwischenablageDienst* dienst)
{
    // Stays null for the real service, so handing the result back later restores that too.
    ZwischenablageDienst* vorher = g_dienst;
    g_dienst = dienst;
    return vorher;
}

}  // namespace cf
