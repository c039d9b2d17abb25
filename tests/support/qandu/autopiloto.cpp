// Preloaded into the qandu program by process tests (LD_PRELOAD): plays the operator.
// The first login dialog is filled with the password of QANDU_AUTOPILOTO_SENHA and
// confirmed; any later one is cancelled and the main window closed. Every message box is
// answered with its default button. Each step is written to the standard error as a line
// beginning with "autopiloto:".
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {

void relatar(const QString& texto)
{
    std::fprintf(stderr, "autopiloto: %s\n", texto.toUtf8().constData());
    std::fflush(stderr);
}

QPointer<QWidget> tratado;
int logins = 0;

void fecharJanelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("frmMain") && w->isVisible())
            QTimer::singleShot(0, w, [w] { w->close(); });
}

void olhar()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == tratado || !modal->isVisible())
        return;
    tratado = modal;
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        relatar(QStringLiteral("caixa ") + caixa->text().simplified());
        QPointer<QMessageBox> alvo(caixa);
        QTimer::singleShot(0, caixa, [alvo] {
            if (!alvo)
                return;
            if (QAbstractButton* b = alvo->defaultButton())
                b->click();
            else
                alvo->done(0);
        });
        return;
    }
    auto* dialogo = qobject_cast<QDialog*>(modal);
    if (!dialogo || !dialogo->inherits("frmLogin"))
        return;
    ++logins;
    relatar(QStringLiteral("login %1 locale=%2").arg(logins).arg(QLocale().name()));
    if (logins > 1) {
        QTimer::singleShot(0, dialogo, [dialogo] {
            dialogo->reject();
            fecharJanelaPrincipal();
        });
        return;
    }
    if (auto* senha = dialogo->findChild<QLineEdit*>(QStringLiteral("txtSenha")))
        senha->setText(qEnvironmentVariable("QANDU_AUTOPILOTO_SENHA"));
    // Accepted from a timer of its own: the login runs inside it.
    QTimer::singleShot(0, dialogo, [dialogo] { dialogo->accept(); });
}

void iniciar()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, &olhar);
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(iniciar)
