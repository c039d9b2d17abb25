#include "widgets/telacarregando.h"

#include <QGuiApplication>
#include <QScreen>

TelaCarregando::TelaCarregando(bool sempreAFrente, QWidget* parent)
    : QLabel(parent, Qt::SplashScreen | Qt::FramelessWindowHint
                         | (sempreAFrente ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()))
{
    setObjectName(QStringLiteral("telaCarregando"));
    setPixmap(QPixmap(QStringLiteral(":main/imagens/loading.png")));
    adjustSize();
}

void TelaCarregando::mousePressEvent(QMouseEvent* evento)
{
    QLabel::mousePressEvent(evento);
    emit clicada();
}

void TelaCarregando::showEvent(QShowEvent* evento)
{
    if (QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
    QLabel::showEvent(evento);
}
