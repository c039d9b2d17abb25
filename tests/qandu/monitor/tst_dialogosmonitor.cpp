// The monitor table's small windows: the current point-group layout, the embarked
// drivers with the status of the last embark, and the duress password.
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include "modalboxes.h"
#include "monitor/frmrelatoriogrupopontosatual.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "monitor/frmsetarsenhacoacao.h"
#include "tempsettings.h"
#include "tst_tabelamonitor_apoio.h"

static TempSettings tempSettings;

class tst_dialogosmonitor : public QObject
{
    Q_OBJECT

    static QString celula(QTableWidget* t, int r, int c)
    {
        return t->item(r, c) ? t->item(r, c)->text() : QString();
    }

private slots:
    void grupoDePontos()
    {
        cliConf conf;
        conf.iniciarBd();
        frmRelatorioGrupoPontosAtual d(nullptr, &conf);
        d.carregarDados(9, QStringLiteral("Rota Norte"), {1, 2, 3},
                        {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")},
                        {QStringLiteral("PONTO DE CHECAGEM"), QStringLiteral("Grupo X")});
        QTableWidget* t = d.tabela();
        QCOMPARE(d.rotulo()->text(), QStringLiteral("Layout: Rota Norte"));
        QCOMPARE(t->rowCount(), 3);
        QVERIFY(t->isColumnHidden(0));
        QCOMPARE(t->columnWidth(1), 250);
        QCOMPARE(t->columnWidth(2), 180);
        QCOMPARE(celula(t, 0, 2), conf.traduzirTipoPontoReferencia(QStringLiteral("PONTO DE CHECAGEM")));
        QCOMPARE(celula(t, 1, 2), QStringLiteral("Grupo X"));
        // The shorter group list leaves its cell empty.
        QCOMPARE(celula(t, 2, 1), QStringLiteral("P3"));
        QCOMPARE(celula(t, 2, 2), QString());
        QVERIFY(d.isVisible());
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);

        d.carregarDados(9, QStringLiteral("Vazio"), {}, {}, {});
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Nome do Ponto"));
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Nome do Grupo"));
        QVERIFY(t->isColumnHidden(0));
    }

    void motoristasEmbarcados_data()
    {
        QTest::addColumn<char>("status");
        QTest::addColumn<QString>("linha");
        QTest::newRow("pendente") << 'P' << QStringLiteral("Pendente desde 01/02/2024 10:00");
        QTest::newRow("executado") << 'E'
                                   << QStringLiteral("<font color='green'>Executado em 01/02/2024 10:00</font>");
        QTest::newRow("falha") << 'C'
                               << QString::fromUtf8("<font color='red'>Falha no embarque/desembarque. Por favor, "
                                                    "realize a operação novamente.</font>");
        QTest::newRow("sem status") << 'N'
                                    << QString::fromUtf8("Não há dados disponíveis sobre o status do último embarque");
    }

    void motoristasEmbarcados()
    {
        QFETCH(char, status);
        QFETCH(QString, linha);
        Fixture f;
        f.novo(7, QStringLiteral("ABC1234"));
        frmRelatorioMotoristasEmbarcados d(nullptr, &f.conf);
        d.carregarDados(7, {10, 11, 12}, {QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio")},
                        {100, 110, 120}, {QStringLiteral("Cli"), QString(), QString()},
                        {QStringLiteral("Ger"), QStringLiteral("Ger2"), QString()}, status,
                        QStringLiteral("01/02/2024 10:00"));
        QCOMPARE(d.rotuloStatus()->text(), linha);
        QCOMPARE(d.rotuloMotoristas()->text(), QString::fromUtf8("Motoristas embarcados no ve\u00ed\u00adculo ABC1234:"));
        QTableWidget* t = d.tabela();
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(celula(t, 0, 3), QStringLiteral("(Cliente) Cli"));
        QCOMPARE(celula(t, 1, 3), QStringLiteral("(Gerenciadora) Ger2"));
        QVERIFY(!t->item(2, 3));
        QCOMPARE(celula(t, 2, 2), QStringLiteral("120"));
        QVERIFY(t->isColumnHidden(0));
        QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // The dialog's checks: the message, whether the field is emptied, whether it accepts.
    void senhaCoacao_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("vazio") << "" << "" << QString::fromUtf8("Você deve informar uma senha de coação!") << ""
                               << false;
        QTest::newRow("zeros") << "000" << "" << QString::fromUtf8("Senha de coação não pode ser zero!") << ""
                               << false;
        QTest::newRow("vírgula") << "1,5" << "" << QString::fromUtf8("Senha de coação não pode ser zero!") << ""
                                 << false;
        QTest::newRow("não") << "123" << QString::fromUtf8("&Não")
                             << QString::fromUtf8("Deseja mesmo setar a senha de coação para o veículo placa "
                                                  "ABC1234?")
                             << "123" << false;
        QTest::newRow("sim") << "0042" << "&Sim"
                             << QString::fromUtf8("Deseja mesmo setar a senha de coação para o veículo placa "
                                                  "ABC1234?")
                             << "0042" << true;
        QTest::newRow("letras e sexto dígito") << "12a3456" << "&Sim"
                                               << QString::fromUtf8("Deseja mesmo setar a senha de coação para o "
                                                                    "veículo placa ABC1234?")
                                               << "12345" << true;
    }

    void senhaCoacao()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, resposta);
        QFETCH(QString, mensagem);
        QFETCH(QString, campo);
        QFETCH(bool, aceita);
        frmSetarSenhaCoacao d(nullptr);
        d.setPlaca(QStringLiteral("ABC1234"));
        d.show();
        QTest::keyClicks(d.campo(), digitado);
        ModalBoxes caixas;
        if (!resposta.isEmpty())
            caixas.responder(resposta);
        QSignalSpy aceito(&d, &QDialog::accepted);
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, mensagem);
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Setar senha de coação"));
        QCOMPARE(d.getSenha(), campo);
        QCOMPARE(aceito.size(), aceita ? 1 : 0);
    }

    // The caller refuses values above 65535 and sends the rest.
    void senhaCoacaoEnviada_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("enviados");
        QTest::newRow("65535") << "65535" << 1;
        QTest::newRow("65536") << "65536" << 0;
    }

    void senhaCoacaoEnviada()
    {
        QFETCH(QString, digitado);
        QFETCH(int, enviados);
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        Fixture f;
        f.novo(7, QStringLiteral("ABC1234"));
        f.conf.permissaoComando = ~uint64_t(0);
        f.tabela->setCurrentIndex(f.tabela->model()->index(0, tabelaMonitor::COL_PLACA));
        QSignalSpy envio(f.tabela, &tabelaMonitor::setarSenhaCoacao);
        ModalBoxes caixas;
        caixas.aoAbrir([digitado](QDialog* d) {
            auto* s = qobject_cast<frmSetarSenhaCoacao*>(d);
            if (!s) {
                d->reject();
                return;
            }
            QTest::keyClicks(s->campo(), digitado);
            QTimer::singleShot(0, s, [s] { s->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
        });
        caixas.responder(QStringLiteral("&Sim"));
        f.tabela->cmdSetarSenhaCoacao();
        QCOMPARE(envio.size(), enviados);
        if (enviados) {
            QCOMPARE(envio.first().at(1).value<uint32_t>(), 7u);
            QCOMPARE(envio.first().at(2).value<uint16_t>(), uint16_t(65535));
        } else {
            QCOMPARE(caixas.ultima().texto, QString::fromUtf8("O valor máximo para a senha de coação é 65535."));
            QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Atenção!"));
        }
    }
};

QTEST_MAIN(tst_dialogosmonitor)
#include "tst_dialogosmonitor.moc"
