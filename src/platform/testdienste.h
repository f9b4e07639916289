#pragma once
// Fakes of the platform services for tests: a message box that records what
// it was asked to show and answers from a script without blocking, a beep
// counter, a clipboard, and a witness of every text a canvas writes. Each
// fake installs itself for its lifetime and puts the previous service back
// when it goes.

#include "platform/canvas.h"
#include "platform/meldung.h"
#include "platform/zwischenablage.h"

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace cf::test {

class FakeMeldungen : public MeldungsDienst {
public:
    struct Box {
        QString text;
        QString caption;
        int flags = 0;
    };

    FakeMeldungen() { m_vorher = SetzeMeldungsDienst(this); }
    ~FakeMeldungen() override { SetzeMeldungsDienst(m_vorher); }
    FakeMeldungen(const FakeMeldungen&) = delete;
    FakeMeldungen& operator=(const FakeMeldungen&) = delete;

    int InfoBox(const QString& text, const QString& caption, int flags) override
    {
        boxen.push_back({text, caption, flags});
        if (beimZeigen)
            beimZeigen(boxen.back());
        if (!antworten.empty()) {
            int a = antworten.front();
            antworten.pop_front();
            return a;
        }
        return ID_OK;
    }
    void Beep() override { ++beeps; }

    std::vector<Box> boxen;
    int beeps = 0;
    // Answers to give in turn (ID_OK, ID_CANCEL); ID_OK once used up.
    std::deque<int> antworten;
    // Runs while the box "is shown", e.g. to check the state at that moment.
    std::function<void(const Box&)> beimZeigen;

private:
    MeldungsDienst* m_vorher = nullptr;
};

class FakeZwischenablage : public ZwischenablageDienst {
public:
    FakeZwischenablage() { m_vorher = SetzeZwischenablageDienst(this); }
    ~FakeZwischenablage() override { SetzeZwischenablageDienst(m_vorher); }
    FakeZwischenablage(const FakeZwischenablage&) = delete;
    FakeZwischenablage& operator=(const FakeZwischenablage&) = delete;

    std::optional<QString> Text() const override { return inhalt; }
    void SetzeText(const QString& text) override { inhalt = text; }

    // Nothing: the clipboard holds no text.
    std::optional<QString> inhalt;

private:
    ZwischenablageDienst* m_vorher = nullptr;
};

// Every text any canvas writes while it lives: figures on screen, print
// pages, the start page.
class TextMitschnitt {
public:
    TextMitschnitt() { m_vorher = SetzeTextZeuge(&m_zeuge); }
    ~TextMitschnitt() { SetzeTextZeuge(m_vorher); }
    TextMitschnitt(const TextMitschnitt&) = delete;
    TextMitschnitt& operator=(const TextMitschnitt&) = delete;

    std::vector<QString> texte;

private:
    TextZeuge m_zeuge = [this](const QString& t) { texte.push_back(t); };
    TextZeuge* m_vorher = nullptr;
};

}  // namespace cf::test
