// The image report and the password change against the test service, wired as the main
// window wires them: the exact request frames and what each answer does.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "core/sdebug.h"
#include "estacao.h"
#include "janelaimagens.h"
#include "modalboxes.h"
#include "reports/frmrelatorioimagens.h"
#include "reports/frmsenha.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("velha1");
const uint32_t VEIOID = 1234;
const uint32_t PONTO_CONHECIDO = 500;
const uint32_t PONTO_NOVO = 987654;

QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

// The frame as written, with the two ticket bytes taken out.
QByteArray semTicket(const Quadro& q)
{
    return q.bruto.left(3) + q.bruto.mid(5);
}

// One position of a list: its time, nearest point, whether the service holds its image, and the image.
QString linha(const QString& data, uint32_t ponto, int imagemOk, uint32_t imagem)
{
    return QStringLiteral(
               "<linha><data val=\"%1\"/><ignicao val=\"1\"/><velocidade val=\"50\"/><uf val=\"SP\"/>"
               "<cidade val=\"Santos\"/><ponto_ref id=\"%2\" distancia=\"2500\" angulo=\"90\"/><cameras val=\"1\"/>"
               "<imagemok val=\"%3\"/><imagemref val=\"%4\"/></linha>")
        .arg(data)
        .arg(ponto)
        .arg(imagemOk)
        .arg(imagem);
}

QByteArray listaDe(const QStringList& linhas)
{
    return (QStringLiteral("<lista><qtde val=\"%1\"/>").arg(linhas.size()) + linhas.join(QString())
            + QStringLiteral("</lista>"))
        .toLatin1();
}

QByteArray lista()
{
    return "lixo" + listaDe({linha("2024-01-10 08:30:00", PONTO_CONHECIDO, 1, 55),
                             linha("2024-01-10 09:30:00", PONTO_NOVO, 0, 56)});
}

// Each vehicle's list: two positions of its own, the second's image not yet on the service.
QByteArray listaDoVeiculo(uint32_t veioid)
{
    return listaDe({linha(QStringLiteral("2024-02-%1 10:00:00").arg(veioid % 28 + 1, 2, 10, QChar('0')),
                          PONTO_CONHECIDO, 1, veioid * 10),
                    linha(QStringLiteral("2024-02-%1 11:00:00").arg(veioid % 28 + 1, 2, 10, QChar('0')),
                          PONTO_CONHECIDO, 0, veioid * 10 + 1)});
}

QLineEdit* campoSenha(frmSenha& d, const char* rotulo)
{
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(rotulo))
            return qobject_cast<QLineEdit*>(l->buddy());
    return nullptr;
}

} // namespace

class tst_relatorioimagens : public QObject
{
    Q_OBJECT

    std::unique_ptr<testservice::ServicoTeste> servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmRelatorioImagens> janela;

    int contar(quint16 codigo) const { return servico->quadros('C', codigo).size(); }

    // A window wired to the station as the main window wires it.
    std::unique_ptr<frmRelatorioImagens> novaJanela()
    {
        std::unique_ptr<frmRelatorioImagens> j(new frmRelatorioImagens(nullptr, &estacao->conf));
        ligarRelatorioImagens(j.get(), &estacao->principal, &estacao->cmd);
        return j;
    }

    // The vehicle's report opened in the window and its search confirmed.
    void buscar(frmRelatorioImagens& j, uint32_t veioid, ModalBoxes& modais)
    {
        j.setInformacoes(veioid);
        j.show();
        j.dtedtInicio->setDateTime(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
        j.dtedtFim->setDateTime(QDateTime(QDate(2024, 2, 28), QTime(0, 0)));
        j.spbQtde->setValue(10);
        modais.responder(QStringLiteral("&Sim"));
        j.btnBuscar->click();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.reset(new testservice::ServicoTeste);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(4);
        QVERIFY(servico->iniciar());
        servico->setListaImagens(lista());
        servico->setNomePonto(PONTO_NOVO, QStringLiteral("Posto Novo"));
        estacao.reset(new Estacao(servico->porta()));
        QVERIFY(estacao->logar(LOGIN, SENHA));
        QVERIFY(estacao->esperarFim(60000));
        QVERIFY(!estacao->erro);
        estacao->conf.nomesPontosReferencia.insert(PONTO_CONHECIDO, QStringLiteral("Base"));

        janela = novaJanela();
        janela->setInformacoes(VEIOID);
        janela->show();
    }

    // What a test scripted is undone even when it stops early.
    void cleanup()
    {
        servico->definirResposta(163, nullptr);
        servico->liberar(163);
        servico->liberar(112);
        servico->setListaImagens(lista());
    }

    void cleanupTestCase()
    {
        janela.reset();
        estacao.reset();
        servico.reset();
    }

    // The search asks first; then row 0 (known point, image not yet fetched) asks for the image
    // twice and shows it.
    void busca()
    {
        janela->dtedtInicio->setDateTime(QDateTime(QDate(2024, 1, 10), QTime(8, 0)));
        janela->dtedtFim->setDateTime(QDateTime(QDate(2024, 1, 10), QTime(18, 0)));
        janela->spbQtde->setValue(10);
        servico->limparQuadros();
        ModalBoxes modais;
        modais.responder(QStringLiteral("&Sim"));
        janela->btnBuscar->click();
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Busca de Imagens"));
        QCOMPARE(modais.ultima().texto, QStringLiteral("Tem certeza que deseja efetuar esta busca\nData Inicio: "
                                                       "10/01/2024 08:00:00\nData Final: 10/01/2024 18:00:00\n"
                                                       "Quantidade: 10"));
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 163, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 A3 00  04 00  04 00 D2 04 00 00"
                                   "  01 13 00 32 30 32 34 2D 30 31 2D 31 30 20 30 38 3A 30 30 3A 30 30"
                                   "  02 13 00 32 30 32 34 2D 30 31 2D 31 30 20 31 38 3A 30 30 3A 30 30"
                                   "  03 04 00 0A 00 00 00"));
        QTRY_COMPARE(janela->tblwArquivos->rowCount(), 2);
        QVERIFY(servico->esperarQuadro('C', 144, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 90 00  02 00  04 00 D2 04 00 00  01 04 00 37 00 00 00"));
        QVERIFY(servico->esperarQuadro('C', 144, 5000, &q));
        QCOMPARE(contar(112), 0);
        QTRY_COMPARE(janela->lblImagem->pixmap(Qt::ReturnByValue).size(),
                     QSize(testservice::ServicoTeste::LARGURA_IMAGEM, testservice::ServicoTeste::ALTURA_IMAGEM));
        QVERIFY(janela->tedtInformacao->toPlainText().contains(QStringLiteral("2.50 km E de Base")));
    }

    // A point not yet named: only 112 goes out; the panel follows its answer.
    void pontoNovo()
    {
        servico->limparQuadros();
        janela->btnPosterior->click();
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 112, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 70 00  01 00  04 00 06 12 0F 00"));
        QTRY_VERIFY(janela->tedtInformacao->toPlainText().contains(QStringLiteral("2.50 km E de Posto Novo")));
        QCOMPARE(estacao->conf.nomesPontosReferencia.value(PONTO_NOVO), QStringLiteral("Posto Novo"));
        QCOMPARE(contar(144), 0);
        QCOMPARE(contar(145), 0);
        // Chosen again, the row now offers the request to the vehicle.
        janela->tblwArquivos->setCurrentCell(0, 0);
        janela->tblwArquivos->setCurrentCell(1, 0);
        QCOMPARE(janela->btnSalvarRecuperar->text(), QStringLiteral("Requisitar Imagem"));
        QCOMPARE(contar(112), 1);
    }

    void requisicao_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("0") << 0 << QString::fromUtf8("A imagem foi pedida, mas ainda não está disponí\u00advel no servidor.");
        QTest::newRow("2") << 2 << QStringLiteral("Imagem requisitada!");
        QTest::newRow("9") << 9 << QStringLiteral("Resposta desconhecida. Tente novamente!");
        QTest::newRow("1") << 1 << QString();
    }
    void requisicao()
    {
        QFETCH(int, resposta);
        QFETCH(QString, caixa);
        janela->tblwArquivos->setCurrentCell(1, 0);
        servico->setRespostaRequisicaoImagem(quint8(resposta));
        servico->limparQuadros();
        ModalBoxes modais;
        modais.responder(QStringLiteral("&Sim"));
        janela->btnSalvarRecuperar->click();
        // The window's vehicle is not in the fleet: no plate to name.
        QCOMPARE(modais.caixas().value(0).texto,
                 QStringLiteral("Tem certeza que deseja requisitar esta imagem?\nPlaca: \nImagem: 10/01/2024 09:30:00"));
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 145, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 91 00  07 00  04 00 D2 04 00 00  01 04 00 38 00 00 00"
                                   "  02 01 00 01 03 01 00 01 04 01 00 01 05 01 00 05 06 01 00 01"));
        if (caixa.isEmpty()) {
            QVERIFY(servico->esperarQuadro('C', 144, 5000, &q));
            QCOMPARE(semTicket(q), hex("43 90 00  02 00  04 00 D2 04 00 00  01 04 00 38 00 00 00"));
            return;
        }
        QVERIFY(modais.esperar(2));
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Resposta da requisição"));
        QCOMPARE(modais.ultima().texto, caixa);
        QCOMPARE(contar(144), 0);
    }

    // Two vehicles' image lists, the first answer landing after the window moved on to the
    // second vehicle (before or after the second's own answer): the window lists only its
    // vehicle's positions, and every picture and request to the vehicle names that vehicle
    // and its own images; the question names the plate and the image.
    void listaDeOutroVeiculo_data()
    {
        QTest::addColumn<bool>("primeiraPorUltimo");
        QTest::newRow("primeira resposta entre a troca e a segunda") << false;
        QTest::newRow("primeira resposta depois da segunda") << true;
    }
    void listaDeOutroVeiculo()
    {
        QFETCH(bool, primeiraPorUltimo);
        const testservice::VeiculoFrota a = servico->frota().veiculos.at(0);
        const testservice::VeiculoFrota b = servico->frota().veiculos.at(1);
        // Each vehicle's list; the service's image answers know the dates of both.
        servico->setListaImagens(listaDoVeiculo(a.veioid) + listaDoVeiculo(b.veioid));
        servico->definirResposta(163, [](const Quadro& q) {
            const QByteArray xml = listaDoVeiculo(q.bloco.lerU32(0));
            return QList<testservice::Resposta>{testservice::Resposta::bruto(
                testservice::quadroAck(163, q.ticket, testservice::Bloco().u32(quint32(xml.size()))) + xml)};
        });
        servico->setRespostaRequisicaoImagem(1);
        std::unique_ptr<frmRelatorioImagens> j = novaJanela();
        ModalBoxes modais;
        QSignalSpy listas(&estacao->cmd, &comandos::getListaPosImagemOk);
        servico->limparQuadros();
        servico->reter(163);
        buscar(*j, a.veioid, modais);
        QVERIFY(servico->esperarQuadro('C', 163, 5000));
        buscar(*j, b.veioid, modais);
        QVERIFY(servico->esperarQuadro('C', 163, 5000));
        QTRY_COMPARE(servico->retidas(163), 2);
        if (primeiraPorUltimo) {
            QCOMPARE(servico->liberarRecentes(163, 1), 1);
            QTRY_COMPARE(j->tblwArquivos->rowCount(), 2);
        }
        QCOMPARE(servico->liberar(163), primeiraPorUltimo ? 1 : 2);
        QTRY_COMPARE(listas.size(), 2);
        // Every picture asked names the vehicle shown and one of its own images.
        auto imagensDeOutros = [&] {
            QStringList r;
            for (const Quadro& f : servico->quadros('C', 144)) {
                const quint32 imagem = f.bloco.lerU32(1);
                if (f.bloco.lerU32(0) != b.veioid || (imagem != b.veioid * 10 && imagem != b.veioid * 10 + 1))
                    r << QStringLiteral("144 [%1, %2]").arg(f.bloco.lerU32(0)).arg(imagem);
            }
            return r.join(QStringLiteral("; "));
        };
        QTRY_VERIFY(!servico->quadros('C', 144).isEmpty());
        QVERIFY2(imagensDeOutros().isEmpty(), qPrintable(imagensDeOutros()));
        QCOMPARE(j->tblwArquivos->rowCount(), 2);
        QCOMPARE(j->windowTitle(), QStringLiteral("Relatório de imagens - ") + b.veiplaca);
        const QString dia = QStringLiteral("%1/02/2024").arg(b.veioid % 28 + 1, 2, 10, QChar('0'));
        QCOMPARE(j->tblwArquivos->item(0, 0)->text(), dia + QStringLiteral(" 10:00:00"));
        QCOMPARE(j->tblwArquivos->item(1, 0)->text(), dia + QStringLiteral(" 11:00:00"));

        j->tblwArquivos->setCurrentCell(1, 0);
        QCOMPARE(j->btnSalvarRecuperar->text(), QStringLiteral("Requisitar Imagem"));
        modais.responder(QStringLiteral("&Sim"));
        j->btnSalvarRecuperar->click();
        QCOMPARE(modais.ultima().texto, QStringLiteral("Tem certeza que deseja requisitar esta imagem?\nPlaca: ")
                                            + b.veiplaca + QStringLiteral("\nImagem: ") + dia
                                            + QStringLiteral(" 11:00:00"));
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 145, 5000, &q));
        QCOMPARE(q.bloco.lerU32(0), b.veioid);
        QCOMPARE(q.bloco.lerU32(1), b.veioid * 10 + 1);
        // The vehicle's answer brings the picture, asked for the same vehicle.
        QTRY_COMPARE(j->lblImagem->pixmap(Qt::ReturnByValue).size(),
                     QSize(testservice::ServicoTeste::LARGURA_IMAGEM, testservice::ServicoTeste::ALTURA_IMAGEM));
        QVERIFY2(imagensDeOutros().isEmpty(), qPrintable(imagensDeOutros()));
    }

    // A point name answered after another row was chosen: the panel stays the chosen row's.
    void nomeDePontoTardio()
    {
        const uint32_t pontoTardio = 987655;
        servico->setNomePonto(pontoTardio, QStringLiteral("Posto Tardio"));
        servico->setListaImagens(listaDe({linha("2024-01-12 08:00:00", PONTO_CONHECIDO, 0, 71),
                                          linha("2024-01-12 09:00:00", pontoTardio, 0, 72)}));
        std::unique_ptr<frmRelatorioImagens> j = novaJanela();
        ModalBoxes modais;
        j->setInformacoes(VEIOID);
        j->show();
        j->dtedtInicio->setDateTime(QDateTime(QDate(2024, 1, 12), QTime(0, 0)));
        j->dtedtFim->setDateTime(QDateTime(QDate(2024, 1, 13), QTime(0, 0)));
        modais.responder(QStringLiteral("&Sim"));
        j->btnBuscar->click();
        QTRY_COMPARE(j->tblwArquivos->rowCount(), 2);
        servico->limparQuadros();
        servico->reter(112);
        j->tblwArquivos->setCurrentCell(1, 0);
        QVERIFY(servico->esperarQuadro('C', 112, 5000));
        QTRY_COMPARE(servico->retidas(112), 1);
        j->tblwArquivos->setCurrentCell(0, 0);
        QVERIFY(j->tedtInformacao->toPlainText().contains(QStringLiteral("12/01/2024 08:00:00")));
        QCOMPARE(servico->liberar(112), 1);
        QTRY_COMPARE(estacao->conf.nomesPontosReferencia.value(pontoTardio), QStringLiteral("Posto Tardio"));
        QVERIFY(j->tedtInformacao->toPlainText().contains(QStringLiteral("2.50 km E de Base")));
        QVERIFY(j->tedtInformacao->toPlainText().contains(QStringLiteral("12/01/2024 08:00:00")));
        QVERIFY(!j->tedtInformacao->toPlainText().contains(QStringLiteral("Posto Tardio")));
        // Chosen again, the row shows its own point.
        j->tblwArquivos->setCurrentCell(1, 0);
        QVERIFY(j->tedtInformacao->toPlainText().contains(QStringLiteral("2.50 km E de Posto Tardio")));
    }

    // A valid change goes out as typed; once the service took it, the session's password is the
    // new one, so a second change starts from it. No password reaches the debug log.
    void alteracaoDeSenha()
    {
        frmSenha d(nullptr, &estacao->conf);
        connect(&d, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha), &estacao->principal,
                &tcpClient::alterarSenha);
        connect(&estacao->cmd, &comandos::comandoAceito, &d, &frmSenha::comandoAceito);
        QSignalSpy aceitos(&estacao->cmd, &comandos::comandoAceito);
        QSignalSpy recusados(&estacao->cmd, &comandos::comandoRecusado);
        QTemporaryDir pasta;
        const QString log = pasta.filePath(QStringLiteral("debug.log"));
        sdebug.iniciaDebug(0xFF & ~SDebug::Tela, log);
        auto trocar = [&](const QString& atual, const QString& nova) {
            d.show();
            campoSenha(d, "&Senha atual:")->setText(atual);
            campoSenha(d, "&Nova senha:")->setText(nova);
            campoSenha(d, "&Repita a nova senha:")->setText(nova);
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Ok"))
                    b->click();
        };
        servico->limparQuadros();
        ModalBoxes modais;
        trocar(QStringLiteral("velha1"), QStringLiteral("nova12"));
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 60, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 3C 00  02 00  06 00 76 65 6C 68 61 31  01 06 00 6E 6F 76 61 31 32"));
        QTRY_COMPARE(aceitos.size(), 1);
        QCOMPARE(estacao->conf.getSenha(), QStringLiteral("nova12"));

        trocar(QStringLiteral("nova12"), QStringLiteral("nova123"));
        QCOMPARE(modais.quantidade(), 0);
        QTRY_COMPARE(aceitos.size(), 2);
        QCOMPARE(estacao->conf.getSenha(), QStringLiteral("nova123"));

        // The service refuses a current password that is not the session's.
        estacao->principal.alterarSenha(nullptr, QStringLiteral("velha1"), QStringLiteral("outra1"));
        QTRY_COMPARE(recusados.size(), 1);
        QCOMPARE(estacao->conf.getSenha(), QStringLiteral("nova123"));
        sdebug.iniciaDebug(0, QString());
        QFile arquivo(log);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray texto = arquivo.readAll();
        QVERIFY(texto.contains("alterarSenha"));
        for (const char* segredo : {"velha1", "nova12", "outra1"})
            QVERIFY2(!texto.contains(segredo), segredo);
    }
};

QTEST_MAIN(tst_relatorioimagens)
#include "tst_relatorioimagens.moc"
