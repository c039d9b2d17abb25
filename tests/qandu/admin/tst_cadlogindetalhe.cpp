// The login detail dialog offscreen: masks to boxes and back, the checks of "Salvar" with
// their focus, the states of an e-mail login, the boxes that view bit 26 governs, the
// password that editing keeps, and the one refusal box.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "admin/frmcadlogindetalhe.h"
#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const uint64_t BIT32 = uint64_t(1) << 32;

QLineEdit* campo(QWidget* d, const char* nome) { return d->findChild<QLineEdit*>(QLatin1String(nome)); }
QPushButton* botao(QWidget* d, const char* nome) { return d->findChild<QPushButton*>(QLatin1String(nome)); }
QCheckBox* caixa(QWidget* d, const char* nome) { return d->findChild<QCheckBox*>(QLatin1String(nome)); }

QStringList marcadas(QWidget* d)
{
    QStringList r;
    for (QCheckBox* c : d->findChildren<QCheckBox*>())
        if (c->isChecked())
            r << c->objectName();
    r.sort();
    return r;
}

QList<QString> textosCaixas(const ModalBoxes& m)
{
    QList<QString> r;
    for (const ModalBoxes::Caixa& c : m.caixas())
        if (c.classe == QLatin1String("QMessageBox"))
            r << c.titulo + QLatin1Char('|') + c.texto;
    return r;
}

} // namespace

class tst_cadlogindetalhe : public QObject
{
    Q_OBJECT

    cliConf* conf = nullptr;
    frmCadLoginDetalhe* dlg = nullptr;

    // Opens the dialog, runs acao on it once shown, then clicks "Salvar"; a dialog left
    // open (a refused check) is rejected after noting the focused field.
    QString abrirESalvar(uint32_t logoid, bool editando, const std::function<void(QDialog*)>& acao,
                         ModalBoxes& m)
    {
        QString foco;
        m.aoAbrir([&](QDialog* d) {
            if (acao)
                acao(d);
            QTimer::singleShot(0, d, [d] { botao(d, "btnSalvar")->click(); });
        });
        m.aoAbrir([&](QDialog* d) {
            foco = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            d->reject();
        });
        dlg->exec(logoid, editando);
        return foco;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void init()
    {
        conf = new cliConf;
        QVERIFY(conf->iniciarBd().isEmpty());
        conf->setLoginEmail(false);
        dlg = new frmCadLoginDetalhe(nullptr, conf);
    }

    void cleanup()
    {
        delete dlg;
        conf->finalizarBd();
        delete conf;
    }

    void estadoInicial()
    {
        QCOMPARE(dlg->findChild<QTabWidget*>("tabWidget")->currentWidget()->objectName(), QString("tabVisualizacao"));
        QCOMPARE(dlg->findChildren<QCheckBox*>().size(), 57);
        for (QCheckBox* c : dlg->findChildren<QCheckBox*>()) {
            QVERIFY2(!c->isChecked() && c->isEnabled(), qPrintable(c->objectName()));
        }
        for (const char* n : {"ledtLogin", "ledtNome", "ledtEmail", "ledtSenha"})
            QVERIFY(campo(dlg, n)->text().isEmpty() && !campo(dlg, n)->isReadOnly());
        QCOMPARE(campo(dlg, "ledtSenha")->echoMode(), QLineEdit::Password);
        // Every right of both tables has its box.
        for (const auto* t : {&permissoes::visualizacao(), &permissoes::comandos()})
            for (const permissoes::Direito& d : *t)
                QVERIFY2(permissoes::caixaDe(dlg, d), d.caixa);
        QCOMPARE(permissoes::visualizacao().size(), 33);
        QCOMPARE(permissoes::comandos().size(), 23);
    }

    // Masks of a cached login shown as boxes and saved unchanged: only the bits that have
    // a box survive; the special mask is copied from the cache.
    void mascaras_data()
    {
        QTest::addColumn<quint64>("vis");
        QTest::addColumn<quint64>("com");
        QTest::addColumn<quint64>("esp");
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<quint64>("visEnviada");
        QTest::addColumn<quint64>("comEnviada");

        QTest::newRow("so o bit 32") << quint64(BIT32) << quint64(0) << quint64(0)
                                     << QStringList{"chkBlockLayoutKx71"} << quint64(BIT32) << quint64(0);
        QTest::newRow("bit 0 e 24, comando 0 e 16")
            << quint64(1 | (1u << 24)) << quint64(1 | (1u << 16)) << quint64(5)
            << QStringList{"chkComBloqueio", "chkComSetOdometro", "chkVisJanCadDirecionamentoVeiculo",
                           "chkVisJanCadLogin"}
            << quint64(1 | (1u << 24)) << quint64(1 | (1u << 16));
        QTest::newRow("bits sem caixa saem limpos")
            << (~quint64(0)) << (~quint64(0)) << quint64(0xF) << QStringList() << quint64((BIT32 << 1) - 1)
            << quint64(0xFFFFFF & ~(1u << 12));
        QTest::newRow("so o bit 12 de comando") << quint64(0) << quint64(1u << 12) << quint64(0) << QStringList()
                                                << quint64(0) << quint64(0);
        QTest::newRow("27 e 28 sem 26") << quint64((1u << 27) | (1u << 28)) << quint64(0) << quint64(0)
                                        << QStringList{"chkVisJanCadAddSequenciaMacroKx71",
                                                       "chkVisJanCadRemSequenciaMacroKx71"}
                                        << quint64((1u << 27) | (1u << 28)) << quint64(0);
    }
    void mascaras()
    {
        QFETCH(quint64, vis);
        QFETCH(quint64, com);
        QFETCH(quint64, esp);
        QFETCH(QStringList, caixas);
        QFETCH(quint64, visEnviada);
        QFETCH(quint64, comEnviada);
        conf->insLogin(7, "maria", "Maria", "m@x", "segredo", vis, com, esp);
        QSignalSpy atualizados(dlg, &frmCadLoginDetalhe::atualizarLogin);
        QSignalSpy inseridos(dlg, &frmCadLoginDetalhe::inserirLogin);
        ModalBoxes m;
        QStringList vistas;
        abrirESalvar(7, true, [&](QDialog* d) { vistas = marcadas(d); }, m);
        if (caixas.isEmpty() && vis == ~quint64(0)) {
            // Every box but the one without a bit.
            QCOMPARE(vistas.size(), 56);
            QVERIFY(!vistas.contains("chkComSetTempoAnaliseSatelital"));
        } else {
            caixas.sort();
            QCOMPARE(vistas, caixas);
        }
        QCOMPARE(inseridos.size(), 0);
        QCOMPARE(atualizados.size(), 1);
        const QVariantList a = atualizados.first();
        QCOMPARE(a.at(0).value<uint32_t>(), 7u);
        QCOMPARE(a.at(3).toString(), QString("segredo"));
        QCOMPARE(a.at(4).value<uint64_t>(), visEnviada);
        QCOMPARE(a.at(5).value<uint64_t>(), comEnviada);
        QCOMPARE(a.at(6).value<uint64_t>(), esp);
    }

    // Boxes to masks on a new login: each box its own bit, bit 32 as 2^32, the box without
    // a bit changes nothing, the special mask is 0.
    void novoLogin()
    {
        conf->insLogin(0, "fantasma", "F", "", "x", 0, 0, 0xFF);   // no login has id 0 at the service
        QSignalSpy inseridos(dlg, &frmCadLoginDetalhe::inserirLogin);
        ModalBoxes m;
        abrirESalvar(0, false, [](QDialog* d) {
            campo(d, "ledtLogin")->setText("  joao ");
            campo(d, "ledtNome")->setText("  Joao   Silva ");
            campo(d, "ledtSenha")->setText(" s3nha ");
            caixa(d, "chkBlockLayoutKx71")->setChecked(true);
            caixa(d, "chkComBloqueio")->setChecked(true);
            caixa(d, "chkComCancelarComando")->setChecked(true);
            caixa(d, "chkComSetTempoAnaliseSatelital")->setChecked(true);
        }, m);
        QCOMPARE(inseridos.size(), 1);
        const QVariantList a = inseridos.first();
        QCOMPARE(a.at(0).toString(), QString("joao"));
        QCOMPARE(a.at(1).toString(), QString("Joao Silva"));
        QCOMPARE(a.at(2).toString(), QString());
        QCOMPARE(a.at(3).toString(), QString(" s3nha "));
        QCOMPARE(a.at(4).value<uint64_t>(), BIT32);
        QCOMPARE(a.at(5).value<uint64_t>(), uint64_t(9));
        QCOMPARE(a.at(6).value<uint64_t>(), uint64_t(0));
        QVERIFY(textosCaixas(m).isEmpty());
        QVERIFY(!dlg->isVisible());
    }

    // Only the first failing check is reported, titled "Erro", with the focus on its field.
    void verificacoes_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");
        QTest::newRow("tudo vazio") << "" << "" << "" << "Login inválido" << "ledtLogin";
        QTest::newRow("login de duas palavras") << "jo ao" << "N" << "s" << "Login inválido" << "ledtLogin";
        QTest::newRow("tab no login") << "jo\tao" << "N" << "s" << "Login inválido" << "ledtLogin";
        QTest::newRow("nome so de espacos") << "joao" << "   " << "s" << "Nome inválido" << "ledtNome";
        QTest::newRow("senha so de espacos") << "joao" << "N" << "   " << "Senha inválida!" << "ledtSenha";
        QTest::newRow("senha vazia") << "joao" << "N" << "" << "Senha inválida!" << "ledtSenha";
    }
    void verificacoes()
    {
        QFETCH(QString, login);
        QFETCH(QString, nome);
        QFETCH(QString, senha);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        QSignalSpy inseridos(dlg, &frmCadLoginDetalhe::inserirLogin);
        ModalBoxes m;
        const QString focado = abrirESalvar(0, false, [&](QDialog* d) {
            campo(d, "ledtLogin")->setText(login);
            campo(d, "ledtNome")->setText(nome);
            campo(d, "ledtSenha")->setText(senha);
        }, m);
        QCOMPARE(textosCaixas(m), QList<QString>{"Erro|" + texto});
        QCOMPARE(focado, foco);
        QCOMPARE(inseridos.size(), 0);
    }

    // Field and button states after exec, by mode and by an e-mail user name.
    void estadosEmail_data()
    {
        QTest::addColumn<bool>("editando");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("loginSoLeitura");
        QTest::addColumn<bool>("senhaSoLeitura");
        QTest::addColumn<bool>("salvar");
        QTest::newRow("novo") << false << false << false << false << true;
        QTest::newRow("novo, e-mail") << false << true << false << true << false;
        QTest::newRow("edicao") << true << false << true << false << true;
        QTest::newRow("edicao, e-mail") << true << true << true << true << true;
    }
    void estadosEmail()
    {
        QFETCH(bool, editando);
        QFETCH(bool, email);
        QFETCH(bool, loginSoLeitura);
        QFETCH(bool, senhaSoLeitura);
        QFETCH(bool, salvar);
        conf->insLogin(7, "maria", "Maria", "m@x", "segredo", 1, 0, 0);
        conf->setLoginEmail(email);
        ModalBoxes m;
        bool l = false, s = false, b = false;
        QString login, senha;
        m.aoAbrir([&](QDialog* d) {
            l = campo(d, "ledtLogin")->isReadOnly();
            s = campo(d, "ledtSenha")->isReadOnly();
            b = botao(d, "btnSalvar")->isEnabled();
            login = campo(d, "ledtLogin")->text();
            senha = campo(d, "ledtSenha")->text();
            d->reject();
        });
        dlg->exec(editando ? 7 : 0, editando);
        QCOMPARE(l, loginSoLeitura);
        QCOMPARE(s, senhaSoLeitura);
        QCOMPARE(b, salvar);
        QCOMPARE(login, editando ? QString("maria") : QString());
        // The stored password is never put in the field.
        QVERIFY(senha.isEmpty());
    }

    // Editing: the untouched password field keeps the stored password; a typed one is
    // sent as typed; with an e-mail user name the field is read-only and the stored one goes.
    void senhaNaEdicao_data()
    {
        QTest::addColumn<bool>("email");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("enviada");
        QTest::newRow("intocada") << false << "" << "segredo";
        QTest::newRow("nova") << false << " nova " << " nova ";
        QTest::newRow("e-mail") << true << "" << "segredo";
    }
    void senhaNaEdicao()
    {
        QFETCH(bool, email);
        QFETCH(QString, digitada);
        QFETCH(QString, enviada);
        conf->insLogin(7, "maria", "  Maria   Souza ", "m@x", "segredo", 1, 0, 3);
        conf->setLoginEmail(email);
        QSignalSpy atualizados(dlg, &frmCadLoginDetalhe::atualizarLogin);
        ModalBoxes m;
        QString dica;
        abrirESalvar(7, true, [&](QDialog* d) {
            dica = campo(d, "ledtSenha")->placeholderText();
            if (!digitada.isEmpty())
                campo(d, "ledtSenha")->setText(digitada);
        }, m);
        QVERIFY(!dica.isEmpty());
        QCOMPARE(atualizados.size(), 1);
        // The stored name, left alone, goes back as stored.
        QCOMPARE(atualizados.first().at(1).toString(), QString("  Maria   Souza "));
        QCOMPARE(atualizados.first().at(3).toString(), enviada);
    }

    // A cached login that no longer exists gives empty fields and "Login inválido".
    void loginAusente()
    {
        QSignalSpy atualizados(dlg, &frmCadLoginDetalhe::atualizarLogin);
        ModalBoxes m;
        abrirESalvar(99, true, nullptr, m);
        QCOMPARE(textosCaixas(m), QList<QString>{"Erro|Login inválido"});
        QCOMPARE(atualizados.size(), 0);
    }

    // Bit 26 governs 27 and 28, also when set by code; the boxes start enabled.
    void bits26a28()
    {
        QCheckBox* b26 = caixa(dlg, "chkVisJanCadSequenciaMacroKx71");
        QCheckBox* b27 = caixa(dlg, "chkVisJanCadAddSequenciaMacroKx71");
        QCheckBox* b28 = caixa(dlg, "chkVisJanCadRemSequenciaMacroKx71");
        QVERIFY(!b26->isChecked() && b27->isEnabled() && b28->isEnabled());
        b27->setChecked(true);
        b26->setChecked(true);
        QVERIFY(b27->isChecked() && b27->isEnabled());
        b26->setChecked(false);
        QVERIFY(!b27->isChecked() && !b28->isChecked() && !b27->isEnabled() && !b28->isEnabled());
        botao(dlg, "btnSelecionarVisualizar")->click();
        QVERIFY(b26->isChecked() && b27->isChecked() && b28->isChecked() && b27->isEnabled());
        botao(dlg, "btnDesselecionarVisualizar")->click();
        QVERIFY(!b27->isChecked() && !b28->isChecked() && !b27->isEnabled() && !b28->isEnabled());
        // The command tab's select leaves the box without a bit alone.
        QCheckBox* sat = caixa(dlg, "chkComSetTempoAnaliseSatelital");
        botao(dlg, "btnSelecionarComandos")->click();
        QVERIFY(!sat->isChecked() && caixa(dlg, "chkComBloqueio")->isChecked());
        sat->setChecked(true);
        botao(dlg, "btnDesselecionarComandos")->click();
        QVERIFY(sat->isChecked() && !caixa(dlg, "chkComBloqueio")->isChecked());
    }

    // "Fechar" rejects; a new "Adicionar" starts empty and writable.
    void fecharELimpar()
    {
        conf->insLogin(7, "maria", "Maria", "m@x", "segredo", ~quint64(0), 0, 0);
        {
            ModalBoxes m;
            m.aoAbrir([&](QDialog* d) { QTimer::singleShot(0, d, [d] { botao(d, "btnFechar")->click(); }); });
            QCOMPARE(dlg->exec(7, true), int(QDialog::Rejected));
        }
        ModalBoxes m;
        QStringList vistas;
        bool soLeitura = true;
        m.aoAbrir([&](QDialog* d) {
            vistas = marcadas(d);
            soLeitura = campo(d, "ledtLogin")->isReadOnly();
            d->reject();
        });
        dlg->exec();
        QVERIFY(vistas.isEmpty());
        QVERIFY(!soLeitura);
    }

    // The refusal box of the gated windows and its two variants.
    void recusa_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("padrao") << int(permissoes::Recusa::Padrao) << "Restrição|Permissão negada!";
        QTest::newRow("acesso") << int(permissoes::Recusa::Acesso) << "Restrição de acesso|Permissão negada!";
        QTest::newRow("odometro") << int(permissoes::Recusa::Odometro)
                                  << "Restrição|Permissão negada para determinar valor de Odômetro!";
    }
    void recusa()
    {
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        ModalBoxes m;
        QVERIFY(permissoes::permitir(BIT32, 32, permissoes::Recusa(tipo)));
        QVERIFY(textosCaixas(m).isEmpty());
        QVERIFY(!permissoes::permitir(~BIT32, 32, permissoes::Recusa(tipo)));
        QCOMPARE(textosCaixas(m), QList<QString>{esperado});
        QCOMPARE(m.caixas().last().icone, QMessageBox::Critical);
    }
};

QTEST_MAIN(tst_cadlogindetalhe)
#include "tst_cadlogindetalhe.moc"
