// Login of an operator against the test service for the driving-time windows' tests:
// settings pointed at the service, the password typed into the login dialog, and the wait
// for the end of the login chain (its last answer is the driver groups).
#ifndef ENTRADAJORNADA_H
#define ENTRADAJORNADA_H

#include <QtTest>
#include <QSettings>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "testservice.h"

inline bool entrarJornada(testservice::ServicoTeste& servico, ModalBoxes& caixas, cliConf& conf,
                          std::unique_ptr<frmMain>& w, const QString& login, const QString& senha)
{
    servico.setLogin(login);
    servico.setSenha(senha);
    if (!servico.iniciar())
        return false;
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
    s.setValue(QStringLiteral("janLogin/login"), login);
    s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
    caixas.aoAbrir([senha](QDialog* d) {
        auto* janela = qobject_cast<frmLogin*>(d);
        if (!janela)
            return;
        QTest::keyClicks(janela->getCampoSenha(), senha);
        QTimer::singleShot(0, janela, [janela] { QTest::keyClick(janela->getCampoSenha(), Qt::Key_Return); });
    });
    w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
    QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
    return QTest::qWaitFor([&w] { return w->getEstadoLogin() == int(frmMain::Logado); }, 60000)
           && (!fimLogin.isEmpty() || fimLogin.wait(20000));
}

#endif
