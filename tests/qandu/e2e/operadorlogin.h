#ifndef E2E_OPERADORLOGIN_H
#define E2E_OPERADORLOGIN_H

// The operator at the login dialog of a whole main window: settings pointing at the test
// service, then each login dialog that opens is filled and confirmed.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "testservice.h"

namespace operadorlogin {

// An empty store pointing at the service, with the user and login the dialog shows.
inline void configurar(quint16 porta, const QString& usuario, const QString& login, bool enviarLog = false)
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), porta);
    s.setValue(QStringLiteral("janConfig/enviarLogConexao"), enviarLog);
    s.setValue(QStringLiteral("janLogin/login"), login);
    s.setValue(QStringLiteral("janLogin/usuario"), usuario);
}

// Queues the answer to the next login dialog: the password typed, configuration mode
// set as asked, Enter pressed (deferred, so that boxes the login opens are answered).
inline void preencher(ModalBoxes& caixas, const QString& senha, bool modoConfiguracao = false)
{
    caixas.aoAbrir([senha, modoConfiguracao](QDialog* d) {
        auto* login = qobject_cast<frmLogin*>(d);
        QVERIFY(login);
        login->getCampoSenha()->clear();
        QTest::keyClicks(login->getCampoSenha(), senha);
        login->getCaixaModoConfiguracao()->setChecked(modoConfiguracao);
        QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
    });
}

// The service started with the operator's login, the store pointing at it and the answer
// to the login dialog queued, then the main window made (it opens the dialog); null when
// the service could not start. The caller waits for the login it needs.
inline std::unique_ptr<frmMain> abrirJanela(testservice::ServicoTeste& servico, ModalBoxes& caixas, cliConf& conf,
                                            const QString& login, const QString& senha)
{
    servico.setLogin(login);
    servico.setSenha(senha);
    if (!servico.iniciar())
        return nullptr;
    configurar(servico.porta(), QStringLiteral("Operador"), login);
    preencher(caixas, senha);
    return std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
}

} // namespace operadorlogin

#endif // E2E_OPERADORLOGIN_H
