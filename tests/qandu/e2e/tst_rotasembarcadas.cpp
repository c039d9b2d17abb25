// The embedded route register against the test service: inclusion with its checks, the
// exact save frame and the question that follows, deletion, embarking on vehicles, and the
// drawing window against the route-drawing stand-in with a web-view stand-in.
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "admin_ligacao.h"
#include "core/regiaoidioma.h"
#include "guidance/frmembarquerota.h"
#include "modalboxes.h"
#include "rotasembarcadas_ligacao.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

QStringList textos(const QList<ModalBoxes::Caixa>& caixas)
{
    QStringList r;
    for (const ModalBoxes::Caixa& c : caixas)
        if (c.classe == QLatin1String("QMessageBox"))
            r << c.texto;
    return r;
}

QList<uint32_t> ids(const QListWidget* l)
{
    QList<uint32_t> r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole).toUInt();
    return r;
}

// Runs acao from the event loop once cond holds (or after 10 s), never from the caller.
void quando(QObject* dono, std::function<bool()> cond, std::function<void()> acao, int restante = 1000)
{
    QTimer::singleShot(10, dono, [=] {
        if (cond() || restante <= 0)
            acao();
        else
            quando(dono, cond, acao, restante - 1);
    });
}

QList<quint32> veiculosDoPedido(const Quadro& q)
{
    QList<quint32> r;
    for (const testservice::Bloco& e : q.bloco.lerArray(1).elementos)
        r << e.lerU32(0);
    return r;
}

// Captures Qt's debug output.
QStringList mensagensQt;
void capturar(QtMsgType, const QMessageLogContext&, const QString& m)
{
    mensagensQt << m;
}

} // namespace

class tst_rotasembarcadas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
        frmCadRotaEmbarcadaMapa::setFabricaVisor([](QWidget* pai) { return new VisorFalso(pai); });
    }

    void cleanupTestCase() { frmCadRotaEmbarcadaMapa::setFabricaVisor(nullptr); }

    void abrirLista()
    {
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QCOMPARE(s.codigos(), QList<int>{460});
        QCOMPARE(s.pedidos(460).first().bloco.lerU32(0), 0u);
        QTableWidget* t = s.tabela();
        QCOMPARE(t->columnCount(), 9);
        QCOMPARE(t->horizontalHeaderItem(6)->text(), QString("Valor(rtedisponivel) Orig."));
        for (int c = 0; c < 9; ++c)
            QCOMPARE(t->isColumnHidden(c), c != 1 && c != 2);
        // Sorted by name; listed values in the hidden columns; available routes show the image.
        const int linha = s.linhaDe(QString::fromUtf8("Rota embarcada \xc3\xa7" "2"));
        QVERIFY(linha >= 0);
        QCOMPARE(t->item(linha, 0)->text(), QString("8001"));
        QCOMPARE(t->item(linha, 3)->text(), QString("101"));
        QCOMPARE(t->item(linha, 4)->text(), QString("2"));
        QCOMPARE(t->item(linha, 6)->text(), QString("1"));
        QVERIFY(t->cellWidget(linha, 1));
        QVERIFY(!s.botao("btnSalvar")->isEnabled());
        QVERIFY(!s.botao("btnEmbarcar")->isEnabled());
    }

    // Route "Norte", "0200", siren and violation report: the exact save frame, the list asked
    // for again at once, then the question; "&Não" opens no drawing.
    void incluir()
    {
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        m.responder(QStringLiteral("&Não"));
        s.digitar("Norte", "0200", false, true, false, true);
        s.botao("btnSalvar")->click();
        QTRY_COMPARE(m.quantidade(), 2);
        QCOMPARE(textos(m.caixas()),
                 QStringList({"Confirma os dados?", "Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?"}));
        QCOMPARE(m.caixas().at(1).botoes, QStringList({"&Sim", "&Não"}));
        QTRY_COMPARE(s.codigos().mid(0, 2), QList<int>({462, 460}));
        const Quadro q = s.pedidos(462).first();
        QCOMPARE(q.bruto.toHex(' '), quadroHex("43 CE 01 tt tt 05 00 04 00 00 00 00 00 01 05 00 4E 6F 72 74 65 02 04 00 "
                                               "C8 00 00 00 03 01 00 09 04 01 00 00",
                                               q.ticket)
                                         .toHex(' '));
        QCOMPARE(s.pedidos(460).first().bloco.lerU32(0), 0u);
        QTRY_VERIFY(s.nomes().contains("Norte"));
        QCOMPARE(paginaVista().criados, 0);
        QVERIFY(!s.botao("btnSalvar")->isEnabled());
    }

    void consistencias_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<bool>("reacao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem nome") << "" << "0200" << true << "Informe o nome da Rota!";
        QTest::newRow("só brancos") << "   " << "0200" << true << "Informe o nome da Rota!";
        QTest::newRow("sem tolerância") << "Sul" << "" << true << "Informe a Tolerância!";
        QTest::newRow("199") << "Sul" << "199" << true
                             << "Valores permitidos para Tolerância entre 200(mts) e 9999(mts)!";
        QTest::newRow("sem reação") << "Sul" << "0300" << false
                                    << "Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !";
        QTest::newRow("512 bytes") << QString(512, 'a') << "0300" << true
                                   << "O nome da Rota deve ter no máximo 511 caracteres!";
        QTest::newRow("nome listado") << "Leste" << "0300" << true << "Nome Leste já utilizado!";
        QTest::newRow("nome listado com brancos") << "  Leste " << "0300" << true << "Nome Leste já utilizado!";
        QTest::newRow("200 passa") << "Sul" << "200" << true << QString();
        QTest::newRow("9999 passa") << "Sul" << "9999" << true << QString();
        QTest::newRow("511 bytes passam") << QString(511, 'a') << "0300" << true << QString();
        QTest::newRow("outra caixa passa") << "leste" << "0300" << true << QString();
    }
    void consistencias()
    {
        QFETCH(QString, nome);
        QFETCH(QString, tolerancia);
        QFETCH(bool, reacao);
        QFETCH(QString, texto);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        testservice::Cadastros::RotaEmbarcada leste;
        leste.nome = "Leste";
        leste.tolerancia = 300;
        leste.reacao = 1;
        s.servico.cadastros().rotasEmbarcadas.insert(8100, leste);
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        m.responder(QStringLiteral("&Não"));
        s.digitar(nome, tolerancia, false, false, false, reacao);
        s.botao("btnSalvar")->click();
        QTRY_COMPARE(m.quantidade(), 2);
        if (texto.isEmpty()) {
            QCOMPARE(m.caixas().at(1).texto, QString("Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?"));
            QTRY_COMPARE(s.pedidos(462).size(), 1);
            const Quadro q = s.pedidos(462).first();
            QCOMPARE(q.bloco.valor(1), nome.simplified().toLatin1());
            QCOMPARE(q.bloco.lerU32(2), tolerancia.toUInt());
            QCOMPARE(q.bloco.lerU8(3), quint8(1));
            return;
        }
        QCOMPARE(m.caixas().at(1).texto, texto);
        QCOMPARE(m.caixas().at(1).titulo, texto.startsWith("Nome") ? QString("Atenção") : QString("Rota Embarcável"));
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>());
        // Still in inclusion with the typed values.
        QVERIFY(s.w<QLineEdit>("edtCadNome")->isEnabled());
        QCOMPARE(s.w<QLineEdit>("edtCadNome")->text(), nome);
    }

    // The delete goes out with the list request right behind it; the box comes with the answer.
    void excluir()
    {
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        s.servico.reter(461);
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        const int linha = 0;
        const QString id = s.tabela()->item(linha, 0)->text();
        const QString nome = s.nomes().value(linha);
        s.clicar(linha);
        QVERIFY(s.botao("btnExcluir")->isEnabled());
        s.botao("btnExcluir")->click();
        QTRY_COMPARE(s.codigos(), QList<int>({461, 460}));
        QCOMPARE(s.pedidos(461).first().bloco.lerU32(0), id.toUInt());
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().texto, QString("Deseja realmente excluir a rota (%1) selecionada?").arg(nome));
        s.servico.liberar(461);
        QTRY_COMPARE(m.quantidade(), 2);
        QCOMPARE(m.ultima().texto, QString("Exclusão efetuada com sucesso!"));
        QCOMPARE(m.ultima().titulo, QString("Rota Embarcável"));
    }

    void semSelecao_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("excluir") << "btnExcluir";
        QTest::newRow("mapa") << "btnAbrirMapa";
        QTest::newRow("embarcar") << "btnEmbarcar";
    }
    // Two rows selected count as none.
    void semSelecao()
    {
        QFETCH(QString, botao);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.clicar(0);
        s.tabela()->selectAll();
        s.servico.limparQuadros();
        ModalBoxes m;
        s.botao(botao.toLatin1().constData())->setEnabled(true);
        s.botao(botao.toLatin1().constData())->click();
        QTRY_COMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().texto, QString("Selecione uma Rota!"));
        QCOMPARE(m.ultima().titulo, QString("Rota Embarcável"));
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>());
    }

    void ocultaForaDeAlcance_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("excluir") << "btnExcluir";
        QTest::newRow("mapa") << "btnAbrirMapa";
        QTest::newRow("embarcar") << "btnEmbarcar";
    }
    // A route clicked, then a filter typed that hides it: the buttons find no route and send
    // nothing; a route clicked among those shown is the one deleted.
    void ocultaForaDeAlcance()
    {
        QFETCH(QString, botao);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        const QStringList nomes = s.nomes();
        QVERIFY(nomes.size() >= 2);
        // A filter that shows the last route and hides the first.
        const QString filtro = QStringLiteral("2");
        QVERIFY(!nomes.first().contains(filtro) && nomes.last().contains(filtro));
        s.clicar(0);
        QTest::keyClicks(s.w<QLineEdit>("edtNome"), filtro);
        QVERIFY(s.tabela()->isRowHidden(0));
        const bool ocultaSolta = s.tabela()->selectionModel()->selectedRows().isEmpty();
        s.servico.limparQuadros();
        {
            ModalBoxes m;
            s.botao(botao.toLatin1().constData())->setEnabled(true);
            s.botao(botao.toLatin1().constData())->click();
            QTRY_COMPARE(m.quantidade(), 1);
            QCOMPARE(m.ultima().texto, QString("Selecione uma Rota!"));
        }
        QVERIFY(ocultaSolta);
        const int ultima = nomes.size() - 1;
        const QString id = s.tabela()->item(ultima, 0)->text();
        s.clicar(ultima);
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        s.botao("btnExcluir")->click();
        QCOMPARE(m.ultima().texto, QString("Deseja realmente excluir a rota (%1) selecionada?").arg(nomes.last()));
        QTRY_COMPARE(s.codigos(), QList<int>({461, 460}));
        QCOMPARE(s.pedidos(461).first().bloco.lerU32(0), id.toUInt());
    }

    // The list reloads while the delete question is open, with a route the service gained
    // meanwhile sorted first: the rows move. Another requester's list answer adds nothing.
    // "&Sim" deletes the route the question named.
    void exclusaoSobListaNova()
    {
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        const int n = s.tabela()->rowCount();
        QVERIFY(n >= 2);
        const int linha = 1;
        const QString id = s.tabela()->item(linha, 0)->text();
        const QString nome = s.nomes().value(linha);
        s.clicar(linha);
        QObject outro;
        QSignalSpy respostas(&s.estacao->cmd, &comandos::getRotasEmbarcadasOk);
        s.estacao->principal.getRotasEmbarcadas(&outro, 0);
        QTRY_COMPARE(respostas.count(), 1);
        QCOMPARE(s.tabela()->rowCount(), n);
        s.servico.limparQuadros();
        bool pedido = false;
        bool movida = false;   // the row of the question holds another route by then
        ModalBoxes m;
        m.segurar([&] {
            if (!pedido) {
                testservice::Cadastros::RotaEmbarcada nova;
                nova.nome = "0 Rota nova";
                s.servico.cadastros().rotasEmbarcadas.insert(s.servico.cadastros().novoId(), nova);
                s.janela->exibir();
                pedido = true;
            }
            if (s.tabela()->rowCount() != n + 1)
                return false;
            movida = s.tabela()->item(linha, 0)->text() != id;
            return true;
        });
        m.responder(QStringLiteral("&Sim"));
        s.botao("btnExcluir")->click();
        QCOMPARE(m.ultima().texto, QString("Deseja realmente excluir a rota (%1) selecionada?").arg(nome));
        QVERIFY(movida);
        QTRY_COMPARE(s.pedidos(461).size(), 1);
        QCOMPARE(s.pedidos(461).first().bloco.lerU32(0), id.toUInt());
    }

    // Two reloads in flight (the register shown again before the service answers), the
    // answers held and then given together: each route listed once.
    void duasRecargasEmVoo()
    {
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        const QStringList antes = s.nomes();
        QSignalSpy respostas(&s.estacao->cmd, &comandos::getRotasEmbarcadasOk);
        s.servico.reter(460);
        s.janela->exibir();
        s.janela->exibir();
        QVERIFY(s.estacao->esperar([&] { return s.servico.retidas(460) == 2; }, 10000));
        QCOMPARE(s.servico.liberar(460), 2);
        QVERIFY(s.estacao->esperar([&] { return respostas.count() == 2; }, 10000));
        QCOMPARE(s.nomes(), antes);
    }

    // Only the eligible classes are offered; the chosen order goes out; the answer's box
    // comes and both buttons come back; after clearing, both are disabled.
    void embarcar()
    {
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        const QVector<testservice::VeiculoFrota>& frota = s.servico.frota().veiculos;
        QList<uint32_t> elegiveis;
        for (const testservice::VeiculoFrota& v : frota)
            if ((v.veiEquipModelo == 18 || v.veiEquipModelo == 22)
                && QList<int>({172, 173, 144, 145, 135, 161, 142, 143}).contains(v.veiEquipClasse))
                elegiveis << v.veioid;
        QCOMPARE(elegiveis.size(), 4);
        const int linha = s.linhaDe(QString::fromUtf8("Rota embarcada \xc3\xa7" "2"));
        s.clicar(linha);
        QVERIFY(s.botao("btnEmbarcar")->isEnabled());
        s.servico.limparQuadros();

        ModalBoxes m;
        QList<uint32_t> oferecidos, escolhidos, depoisLimpar;
        QString nome, tolerancia, textoEnviando, textoDepois;
        bool sirene = true, buzzer = false, habilitadosDepois = false, desabilitadosAposLimpar = false;
        m.aoAbrir([&](QDialog* d) {
            auto* lista = d->findChild<QListWidget*>("lstwVeiculos");
            auto* escolha = d->findChild<QListWidget*>("lstwVeiculosSelecionados");
            auto* embarcar = d->findChild<QPushButton*>("btnEmbarcar");
            auto* desembarcar = d->findChild<QPushButton*>("btnDesembarcar");
            oferecidos = ids(lista);
            nome = d->findChild<QLineEdit*>("edtNome")->text();
            tolerancia = d->findChild<QLineEdit*>("lineEditTolerancia")->text();
            sirene = d->findChild<QCheckBox*>("checkBoxSirene")->isChecked();
            buzzer = d->findChild<QCheckBox*>("checkBoxBuzzer")->isChecked();
            // The last offered first, then the first.
            lista->setCurrentRow(lista->count() - 1);
            d->findChild<QPushButton*>("btnSelecionar")->click();
            lista->setCurrentRow(0);
            d->findChild<QPushButton*>("btnSelecionar")->click();
            escolhidos = ids(escolha);
            // The answer hands the buttons back before its box shows.
            QObject::connect(s.janela.get(), &frmCadRotaEmbarcada::embarqueOK, d, [&, d, embarcar, desembarcar] {
                habilitadosDepois = embarcar->isEnabled() && desembarcar->isEnabled();
                textoDepois = embarcar->text();
                d->findChild<QToolButton*>("btnLimpar")->click();
                depoisLimpar = ids(d->findChild<QListWidget*>("lstwVeiculosSelecionados"));
                desabilitadosAposLimpar = !embarcar->isEnabled() && !desembarcar->isEnabled();
            });
            embarcar->click();
            textoEnviando = embarcar->text();
        });
        s.botao("btnEmbarcar")->click();
        QCOMPARE(m.pendentes(), 0);
        QCOMPARE(nome, QString::fromUtf8("Rota embarcada \xc3\xa7" "2"));
        QCOMPARE(tolerancia, QString("101"));
        QVERIFY(!sirene);
        QVERIFY(buzzer);
        QCOMPARE(QSet<uint32_t>(oferecidos.begin(), oferecidos.end()), QSet<uint32_t>(elegiveis.begin(), elegiveis.end()));
        QCOMPARE(escolhidos, QList<uint32_t>({oferecidos.last(), oferecidos.first()}));
        QCOMPARE(textoEnviando, QString("Enviando..."));
        QVERIFY(habilitadosDepois);
        QCOMPARE(textoDepois, QString("Embarcar"));
        QVERIFY(depoisLimpar.isEmpty());
        QVERIFY(desabilitadosAposLimpar);
        const Quadro q = s.pedidos(463).first();
        QCOMPARE(q.bloco.lerU32(0), 8001u);
        QCOMPARE(veiculosDoPedido(q), QList<quint32>({escolhidos.at(0), escolhidos.at(1)}));
        QCOMPARE(s.servico.cadastros().embarquesRota.size(), 1);
        QVERIFY(textos(m.caixas()).contains("Comando para embarque de rota enviado com sucesso!"));
        // Closing the window reloads the list.
        QTRY_COMPARE(s.codigos().mid(1), QList<int>{460});
    }

    // A refusal of any command hands both buttons back; the disembark answer's box.
    void recusaEDesembarque()
    {
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.clicar(0);
        s.servico.enfileirarResposta(464, testservice::Resposta::nack(QStringLiteral("recusado")));
        ModalBoxes m;
        bool voltou = false;
        QString texto;
        int respostas = 0;
        m.aoAbrir([&](QDialog* d) {
            auto* lista = d->findChild<QListWidget*>("lstwVeiculos");
            auto* desembarcar = d->findChild<QPushButton*>("btnDesembarcar");
            lista->setCurrentRow(0);
            d->findChild<QPushButton*>("btnSelecionar")->click();
            QObject::connect(s.janela.get(), &frmCadRotaEmbarcada::embarqueOK, d, [&, d, desembarcar] {
                if (++respostas > 1)
                    return;
                voltou = desembarcar->isEnabled() && d->findChild<QPushButton*>("btnEmbarcar")->isEnabled();
                texto = desembarcar->text();
                QTimer::singleShot(0, desembarcar, &QPushButton::click);
            });
            desembarcar->click();
        });
        s.botao("btnEmbarcar")->click();
        QVERIFY(voltou);
        QCOMPARE(texto, QString("Desembarcar"));
        QCOMPARE(s.pedidos(464).size(), 2);
        QVERIFY(textos(m.caixas()).contains("Comando para desembarque de rota enviado com sucesso!!"));
    }

    // Marking a route available sends its own listed values, also after a filter change
    // cleared the fields; 204 and 500 send nothing and say why.
    void desenho_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("disponivel");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QStringList>("caixas");
        QTest::newRow("200") << 200 << 0 << false << QStringList();
        QTest::newRow("200 por escape") << 200 << 1 << true << QStringList();
        QTest::newRow("204 sem trajeto") << 204 << 0 << false << QStringList({"Nenhum trajeto foi associado!"});
        QTest::newRow("204 já desenhada") << 204 << 1 << false << QStringList();
        QTest::newRow("500") << 500 << 1 << false
                             << QStringList({"Erro(500), ao associar o Mapa!",
                                             "Erro ao associar Mapa! - Error transferring %1 - server replied: "
                                             "Internal Server Error"});
    }
    void desenho()
    {
        QFETCH(int, status);
        QFETCH(int, disponivel);
        QFETCH(bool, escape);
        QFETCH(QStringList, caixas);
        testservice::ServidorDesenhoRotas desenho;
        QVERIFY(desenho.iniciar());
        desenho.setStatusRota(status);
        apontarDesenho(desenho);
        paginaVista() = PaginaVista();
        mensagensQt.clear();
        SessaoRotas s;
        QVERIFY(s.iniciar());
        s.servico.cadastros().rotasEmbarcadas[8000].disponivel = quint8(disponivel);
        s.servico.cadastros().rotasEmbarcadas[8000].reacao = 0x19;
        QVERIFY(s.abrir());
        const int linha = s.linhaDe(QString::fromUtf8("Rota embarcada \xc3\xa7" "1"));
        s.clicar(linha);
        // The filter clears the fields; the route stays selected.
        s.w<QLineEdit>("edtNome")->setText("1");
        QVERIFY(s.w<QLineEdit>("lineEditTolerancia")->text().isEmpty());
        s.servico.limparQuadros();
        ModalBoxes m;
        QString titulo;
        m.aoAbrir([&](QDialog* d) {
            titulo = d->windowTitle();
            quando(d, [] { return !paginaVista().scripts.isEmpty(); }, [d, escape] {
                if (escape)
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    d->findChild<QPushButton*>("btnFechar")->click();
            });
        });
        qInstallMessageHandler(capturar);
        s.botao("btnAbrirMapa")->click();
        QVERIFY(s.desenhoEncerrado());
        qInstallMessageHandler(nullptr);
        QCOMPARE(m.pendentes(), 0);
        QCOMPARE(titulo, QString::fromUtf8("Rota embarcada \xc3\xa7" "1"));
        // Token request: indented JSON of the route, keys in order.
        const QList<testservice::PedidoHttp> tokens = desenho.pedidos("/security/generate-token");
        QCOMPARE(tokens.size(), 1);
        QCOMPARE(tokens.first().metodo, QByteArray("POST"));
        QCOMPARE(tokens.first().cabecalho("Content-Type"), QByteArray("application/json"));
        const QByteArray nomeJson = QByteArray("Rota embarcada \xc3\xa7") + "1";
        QCOMPARE(tokens.first().corpo, QByteArray("{\n    \"idClient\": ") + QByteArray::number(s.servico.cadastros().rotasEmbarcadas[8000].cliente)
                                           + ",\n    \"idRiskManager\": 7,\n    \"identify\": 8000,\n"
                                             "    \"language\": \"pt-br\",\n    \"name\": \"" + nomeJson
                                           + "\",\n    \"system\": \"qandu\",\n    \"tolerance\": 100\n}\n");
        // The page with the token, then "initMap();".
        QCOMPARE(paginaVista().enderecos.size(), 1);
        const QUrl pagina = paginaVista().enderecos.first();
        QCOMPARE(pagina.path(), QString("/oauth2/redirect"));
        QCOMPARE(QUrlQuery(pagina).queryItemValue("token"), desenho.token());
        QCOMPARE(QUrlQuery(pagina).queryItemValue("language"), QString("pt-br"));
        QCOMPARE(paginaVista().scripts, QStringList{"initMap();"});
        // The route query on close or Escape.
        const QList<testservice::PedidoHttp> rotas = desenho.pedidos("/router");
        QCOMPARE(rotas.size(), 1);
        QCOMPARE(rotas.first().metodo, QByteArray("GET"));
        QCOMPARE(rotas.first().cabecalho("Authorization"), ("token " + desenho.token() + " language pt-br").toUtf8());
        for (const QString& linhaLog : qAsConst(mensagensQt))
            QVERIFY2(!linhaLog.contains(desenho.token()), qPrintable(linhaLog));
        QStringList esperadas;
        for (const QString& c : caixas)
            esperadas << c.arg(desenho.base() + "/router");
        QVERIFY2(textos(m.caixas()) == esperadas, qPrintable(textos(m.caixas()).join("|")));
        if (status != 200) {
            QCoreApplication::processEvents();
            QCOMPARE(s.pedidos(462).size(), 0);
            return;
        }
        QTRY_COMPARE(s.codigos().mid(0, 2), QList<int>({462, 460}));
        const Quadro q = s.pedidos(462).first();
        QCOMPARE(q.bloco.lerU32(0), 8000u);
        // The name's bytes as the service listed them.
        QCOMPARE(q.bloco.valor(1), QByteArray("Rota embarcada \xe7") + "1");
        QCOMPARE(q.bloco.lerU32(2), 100u);
        QCOMPARE(q.bloco.lerU8(3), quint8(0x19));
        QCOMPARE(q.bloco.lerU8(4), quint8(1));
    }

    // A failed token request: its box, no page, no route query, and the window is not run.
    void tokenRecusado()
    {
        testservice::ServidorDesenhoRotas desenho;
        QVERIFY(desenho.iniciar());
        desenho.setStatusToken(500);
        apontarDesenho(desenho);
        paginaVista() = PaginaVista();
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.clicar(0);
        s.servico.limparQuadros();
        ModalBoxes m;
        s.botao("btnAbrirMapa")->click();
        QVERIFY(s.desenhoEncerrado());
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().titulo, QString("Erro"));
        QVERIFY(m.ultima().texto.contains("Internal Server Error"));
        QCOMPARE(paginaVista().enderecos.size(), 0);
        QCOMPARE(desenho.pedidos("/router").size(), 0);
        QCOMPARE(s.pedidos(462).size(), 0);
    }

    // Production takes https only: an http address is refused before anything is sent.
    void producaoSoHttps()
    {
        testservice::ServidorDesenhoRotas desenho;
        QVERIFY(desenho.iniciar());
        QSettings c(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        c.setValue(QStringLiteral("rotaEmbarcada/ambiente"), 0);
        c.setValue(QStringLiteral("rotaEmbarcada/producaoApi"), desenho.base());
        c.setValue(QStringLiteral("rotaEmbarcada/producaoPagina"), desenho.base());
        c.sync();
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.clicar(0);
        ModalBoxes m;
        s.botao("btnAbrirMapa")->click();
        QVERIFY(s.desenhoEncerrado());
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().titulo, QString("Erro"));
        QCOMPARE(m.ultima().texto, QString("Endereço do serviço de rotas inválido: %1").arg(desenho.base()));
        QCOMPARE(desenho.pedidos().size(), 0);
        c.remove(QStringLiteral("rotaEmbarcada"));
    }
};

QTEST_MAIN(tst_rotasembarcadas)
#include "tst_rotasembarcadas.moc"
