#include "modalboxes.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>

ModalBoxes::ModalBoxes(QObject* parent)
    : QObject(parent)
{
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &ModalBoxes::verificar);
    timer.start();
}

ModalBoxes::~ModalBoxes() = default;

bool ModalBoxes::esperar(int n, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (lista.size() < n && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return lista.size() >= n;
}

bool ModalBoxes::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Hide) {
        for (int i = entregues.size() - 1; i >= 0; --i)
            if (entregues.at(i) == objeto)
                entregues.removeAt(i);
        objeto->removeEventFilter(this);
    }
    return QObject::eventFilter(objeto, evento);
}

void ModalBoxes::verificar()
{
    // A dialog closed since it was handed over may be shown again and handled anew.
    for (int i = entregues.size() - 1; i >= 0; --i) {
        if (!entregues.at(i) || !entregues.at(i)->isVisible())
            entregues.removeAt(i);
    }
    for (int i = adiados.size() - 1; i >= 0; --i) {
        if (!adiados.at(i) || !adiados.at(i)->isVisible())
            adiados.removeAt(i);
    }
    // A progress window asks nothing and closes by itself: it is not a box to answer.
    QWidget* w = QApplication::activeModalWidget();
    if (qobject_cast<QProgressDialog*>(w))
        w = nullptr;
    if (!w) {
        // Offscreen windows are not always "active": look for any visible modal one.
        for (QWidget* tl : QApplication::topLevelWidgets()) {
            if (tl->isVisible() && tl->isModal() && qobject_cast<QDialog*>(tl) && !qobject_cast<QProgressDialog*>(tl)) {
                w = tl;
                break;
            }
        }
    }
    if (!w)
        return;
    for (const QPointer<QDialog>& d : qAsConst(entregues)) {
        if (d == w)
            return;
    }

    // Outside the application's loop a splash window runs the events inside its own show(),
    // before exec() has its loop: closed then, exec() would wait forever. The next look comes
    // from a later pass, once exec() is running.
    if (w->windowType() == Qt::SplashScreen && !adiados.contains(w)) {
        adiados.append(w);
        return;
    }
    adiados.removeAll(w);

    Caixa c;
    c.classe = QString::fromLatin1(w->metaObject()->className());
    c.titulo = w->windowTitle();
    QPointer<QWidget> alvo(w);
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        entregues.clear();
        c.texto = box->text();
        c.informativo = box->informativeText();
        c.icone = box->icon();
        for (QAbstractButton* b : box->buttons())
            c.botoes << b->text();
        if (segura != box)
            lista.append(c);
        if (segurarAte) {
            segura = box;
            if (!segurarAte())
                return;
            segurarAte = nullptr;
        }
        segura = nullptr;
        QAbstractButton* botao = nullptr;
        if (!respostas.isEmpty()) {
            const Resposta r = respostas.takeFirst();
            if (r.texto.isEmpty()) {
                botao = box->button(r.botao);
            } else {
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == r.texto) {
                        botao = b;
                        break;
                    }
                }
            }
        }
        if (!botao)
            botao = box->escapeButton();
        if (!botao)
            botao = box->defaultButton();
        if (!botao && !box->buttons().isEmpty())
            botao = box->buttons().first();
        if (botao)
            botao->click();
        else
            box->done(0);
    } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
        lista.append(c);
        if (tratadores.isEmpty()) {
            dlg->reject();
            return;
        }
        entregues.append(dlg);
        dlg->installEventFilter(this);
        tratadores.takeFirst()(dlg);
    }
}
