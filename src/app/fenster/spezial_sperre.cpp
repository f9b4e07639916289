// Input lock: while a result stands, the inputs of every module page are
// read-only. Code may still write a locked field (SetWert); only typing is
// prevented. The fields are those of the component table's lock list.

#include "app/fenster/spezial.h"

#include "app/fenster/komponenten_listen.h"
#include "widgets/numedit.h"

namespace {

void Setzen(bool nurLesen)
{
    if (!Form1)
        return;
    for (const char* name : cf::SperrFelder())
        if (TNumEdit* n = Form1->Num(QString::fromLatin1(name)))
            n->setReadOnly(nurLesen);
}

}  // namespace

namespace cf {

void EingabenSperren() { Setzen(true); }

void EingabenFreigeben() { Setzen(false); }

}  // namespace cf
