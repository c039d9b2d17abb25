#include "widgets/scheckbox.h"

#include <QEvent>

#include "core/sdebug.h"

SCheckBox::SCheckBox(const QString& texto, QWidget* parent)
    : QCheckBox(texto, parent), classe(QStringLiteral("SCheckBox"))
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    connect(this, &QCheckBox::stateChanged, this, &SCheckBox::alterado);
}

SCheckBox::~SCheckBox() = default;

void SCheckBox::alterado(int state)
{
    emit statusAlterado(state);
}

bool SCheckBox::event(QEvent* e)
{
    if (somenteLeitura & 1u) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::WhatsThisClicked:
            e->ignore();
            return false;
        default:
            break;
        }
    }
    return QCheckBox::event(e);
}
