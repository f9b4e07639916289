#pragma once
// The help back end: what shows a topic of a help file and closes the help
// windows. The program uses the Qt implementation (our own viewer window and
// help files built as Qt binary resources); tests install an Attrappe that
// records the calls and can pretend to be missing or too old.

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace cf {

// Four-part version of the help back end (Major.Minor.Release.Build).
struct HilfeVersion {
    int Major = 0, Minor = 0, Release = 0, Build = 0;
    // "Major.Minor.Release.Build", empty when the back end has no version.
    QString Text() const;
    bool Leer() const { return Major == 0 && Minor == 0 && Release == 0 && Build == 0; }
};

// The back end must be at least 4.73 for the program to rely on it; the Qt
// back end reports the Qt version, which always passes.
bool HilfeVersionReicht(const HilfeVersion& v);

class HilfeBackend {
public:
    virtual ~HilfeBackend() = default;
    virtual HilfeVersion Version() const = 0;
    // Shows the topic of `kontext` from the help file at `pfad`; returns the
    // window showing it, or nullptr when the file or its topic is missing.
    virtual QWidget* KontextZeigen(const QString& pfad, int kontext) = 0;
    // Closes every help window.
    virtual void AlleSchliessen() = 0;
};

// Qt back end: one viewer window, shown on demand, parentless so that a
// window-modal print form does not block it.
class QtHilfeBackend : public HilfeBackend {
public:
    QtHilfeBackend();
    ~QtHilfeBackend() override;
    HilfeVersion Version() const override;
    QWidget* KontextZeigen(const QString& pfad, int kontext) override;
    void AlleSchliessen() override;
    // The viewer, or nullptr before the first topic was shown.
    class HilfeViewer* Viewer() const;

private:
    std::unique_ptr<class HilfeViewer> Viewer_;
};

// Stand-in for tests: records every request, shows nothing.
class HilfeBackendAttrappe : public HilfeBackend {
public:
    struct Aufruf {
        QString Pfad;
        int Kontext;
    };
    HilfeVersion VersionWert{4, 74, 8702, 0};
    std::vector<Aufruf> Aufrufe;
    int Schliessungen = 0;

    HilfeVersion Version() const override { return VersionWert; }
    QWidget* KontextZeigen(const QString& pfad, int kontext) override;
    void AlleSchliessen() override { ++Schliessungen; }
};

// Loading and unloading of the back end, run once before the main window is
// created and once after it is gone. While none is loaded, Backend() is
// nullptr and help requests report that help is not installed.
void LoadHtmlHelp();
void UnloadHtmlHelp();
HilfeBackend* Backend();
// True when a back end is loaded (the old control's handle being non-zero).
bool HHCtrlGeladen();
// Installs a back end the caller owns (a test's Attrappe); nullptr unloads it.
// Returns the previous one.
HilfeBackend* SetzeHilfeBackend(HilfeBackend* backend);

}  // namespace cf
