// The vehicle and keypad-terminal requests against the test service: the operations
// refused by the operator's command mask, every operation once in order and checked
// against the service's format table with its answers, the macro-sequence upload of
// the largest file and a connection cut during an upload.
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "../link/loopback.h"
#include "estacao.h"
#include "formatos.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

struct Chamada
{
    quint16 codigo;
    std::function<void(tcpClient&, QObject*)> chamar;
};

// Every request operation of the vehicle and keypad commands, once, in code order
// within each group.
QList<Chamada> chamadas()
{
    const uint32_t v = 1;
    return {
        {2, [=](tcpClient& t, QObject* s) { t.bloquear(s, v); }},
        {3, [=](tcpClient& t, QObject* s) { t.desbloquear(s, v); }},
        {7, [=](tcpClient& t, QObject* s) { t.last(s, v); }},
        {9, [=](tcpClient& t, QObject* s) { t.setAtuador(s, v, 240, 1); }},
        {9, [=](tcpClient& t, QObject* s) {
             uint8_t tabela[256][2] = {{1, 1}, {2, 0}};
             t.setAtuadores(s, v, tabela);
         }},
        {10, [=](tcpClient& t, QObject* s) { t.pausarGprs(s, v); }},
        {11, [=](tcpClient& t, QObject* s) { t.textoLivreTeclado(s, v, QString::fromUtf8("Olá")); }},
        {12, [=](tcpClient& t, QObject* s) { t.tempoEnvioPosicoes(s, v, 60); }},
        {50, [=](tcpClient& t, QObject* s) { t.iniOperacao(s, v, 2, 3, "acao"); }},
        {50, [=](tcpClient& t, QObject* s) { t.iniOperacaoDlv(s, v, 2, 3); }},
        {51, [=](tcpClient& t, QObject* s) { t.fimOperacao(s, v); }},
        {109, [=](tcpClient& t, QObject* s) { t.setTempoReportSatelital(s, v, 600); }},
        {154, [=](tcpClient& t, QObject* s) { t.tempoEnvioPosicoesIgnDesligada(s, v, 60); }},
        {155, [=](tcpClient& t, QObject* s) { t.tempoEnvioPosicoesPanico(s, v, 30); }},
        {158, [=](tcpClient& t, QObject* s) { t.bloquearGradual(s, v); }},
        {266, [=](tcpClient& t, QObject* s) { t.trocarRotaVeiculoOperacao(s, v, 4); }},
        {424, [=](tcpClient& t, QObject* s) { t.pausaAutomatica(s, v, 1); }},
        {72, [=](tcpClient& t, QObject* s) { t.tempoParado(s, v, 600); }},
        {73, [=](tcpClient& t, QObject* s) { t.tempoParadoDel(s, v); }},
        {74, [=](tcpClient& t, QObject* s) { t.velMax(s, v, 80); }},
        {75, [=](tcpClient& t, QObject* s) { t.velMaxDel(s, v); }},
        {76, [=](tcpClient& t, QObject* s) { t.atiAnaliseRef(s, v); }},
        {77, [=](tcpClient& t, QObject* s) { t.desAnaliseRef(s, v); }},
        {107, [=](tcpClient& t, QObject* s) { t.setSensorInibicao(s, v, 3, 1); }},
        {131, [=](tcpClient& t, QObject* s) { t.getDispositivosInibidos(s, v); }},
        {156, [=](tcpClient& t, QObject* s) { t.setHorimetro(s, v, 100); }},
        {157, [=](tcpClient& t, QObject* s) { t.setHodometro(s, v, 200); }},
        {159, [=](tcpClient& t, QObject* s) { t.fusoHorarioKx71(s, v, -3); }},
        {208, [=](tcpClient& t, QObject* s) { t.setVelocidadeMaximaYmr(s, v, 90, 1); }},
        {209, [=](tcpClient& t, QObject* s) { t.setTempoVelocidadeMaximaYmr(s, v, 30); }},
        {211, [=](tcpClient& t, QObject* s) { t.setVelocidadeMinimaYmr(s, v, 20, 0); }},
        {212, [=](tcpClient& t, QObject* s) { t.setTempoVelocidadeMinimaYmr(s, v, 40); }},
        {213, [=](tcpClient& t, QObject* s) { t.disparoAudioYmr(s, v, 3); }},
        {214, [=](tcpClient& t, QObject* s) { t.setModoSeguroEntrada(s, v, 2, 1); }},
        {215, [=](tcpClient& t, QObject* s) { t.setModoSeguroSaida(s, v, 3, 1); }},
        {223, [=](tcpClient& t, QObject* s) { t.resetarEstadoAlarme(s, v); }},
        {224, [=](tcpClient& t, QObject* s) { t.undoEstadoAlarme(s, v); }},
        {359, [=](tcpClient& t, QObject* s) { t.fusoHorarioWrp8(s, v, -3); }},
        {146, [=](tcpClient& t, QObject* s) { t.senhaOffline(s, v, "1234"); }},
        {200, [=](tcpClient& t, QObject* s) { t.getContraSenhaQb900(s, v, 1, 1, 0, "99"); }},
        {201, [=](tcpClient& t, QObject* s) { t.decodificaSenha(s, v, "42"); }},
        {216, [=](tcpClient& t, QObject* s) { t.exibirSenhaMotorista(s, 8); }},
        {225, [=](tcpClient& t, QObject* s) { t.setarSenhaCoacao(s, v, 4321); }},
        {319, [=](tcpClient& t, QObject* s) { t.getSenhaMotoPadrao(s, v, 3); }},
        {360, [=](tcpClient& t, QObject* s) { t.decodificaSenhaWrp8(s, v, "1"); }},
        {369, [=](tcpClient& t, QObject* s) { t.decodificaSenhaVORMDT(s, v, "2"); }},
        {370, [=](tcpClient& t, QObject* s) { t.gerarContraSenhaVORMDT(s, v, "3", 258, {1, 2}, {3}); }},
        {431, [=](tcpClient& t, QObject* s) { t.decodificaSenhaHy730(s, v, "4"); }},
        {432, [=](tcpClient& t, QObject* s) { t.gerarContraSenhaHy730(s, v, "5", 1, {}, {}); }},
        {70, [=](tcpClient& t, QObject* s) { t.cancelarComando(s, 0x100000001ull, 1, v); }},
        {71, [=](tcpClient& t, QObject* s) { t.getComandosPendentes(s, v); }},
        {114, [=](tcpClient& t, QObject* s) { t.inserirInformacao(s, v, 1, "nota"); }},
        {259, [=](tcpClient& t, QObject* s) { t.setPermissaoEspecial(s, 0xFF); }},
        {52, [=](tcpClient& t, QObject* s) {
             t.atualizarLayoutTeclado(s, 0, "L", QStringList(QVector<QString>(15, "m").toList()),
                                      QStringList(QVector<QString>(15, "d").toList()),
                                      QStringList(QVector<QString>(5, "p").toList()));
         }},
        {53, [=](tcpClient& t, QObject* s) { t.excluirLayoutTeclado(s, 3); }},
        {54, [=](tcpClient& t, QObject* s) { t.getLayoutTeclado(s); }},
        {55, [=](tcpClient& t, QObject* s) { t.getDetalhesLayoutTeclado(s, 3); }},
        {56, [=](tcpClient& t, QObject* s) { t.embarcarLayoutTeclado(s, v, 3); }},
        {64, [=](tcpClient& t, QObject* s) { t.getLayoutAtual(s, v); }},
        {79, [=](tcpClient& t, QObject* s) { t.getMensagensKx61(s); }},
        {90, [=](tcpClient& t, QObject* s) { t.getLayoutMacroAtual(s, v); }},
        {97, [=](tcpClient& t, QObject* s) { t.insLayoutMacro(s, 0, "Z", "cfg"); }},
        {98, [=](tcpClient& t, QObject* s) { t.excluirLayoutMacro(s, 4); }},
        {99, [=](tcpClient& t, QObject* s) { t.getLayoutMacro(s); }},
        {100, [=](tcpClient& t, QObject* s) { t.getDetalhesLayoutMacro(s, 4, "Z"); }},
        {101, [=](tcpClient& t, QObject* s) { t.embarcarLayoutMacro(s, v, 4); }},
        {102, [=](tcpClient& t, QObject* s) { t.enviarFormularioZolb(s, v, 4, "f"); }},
        {103, [=](tcpClient& t, QObject* s) { t.getLayoutZolbAtual(s, v); }},
        {104, [=](tcpClient& t, QObject* s) { t.desembarcarLayoutMacro(s, v); }},
        {113, [=](tcpClient& t, QObject* s) { t.getMensagensZolb(s); }},
        {115, [=](tcpClient& t, QObject* s) { t.insLayoutAvl(s, 0, "A", {"m1", "m2"}); }},
        {116, [=](tcpClient& t, QObject* s) { t.delLayoutAvl(s, 5); }},
        {117, [=](tcpClient& t, QObject* s) { t.getLayoutAvl(s); }},
        {118, [=](tcpClient& t, QObject* s) { t.getDetalheLayoutAvl(s, 5); }},
        {119, [=](tcpClient& t, QObject* s) { t.embarcarLayoutAvl(s, v, 5); }},
        {120, [=](tcpClient& t, QObject* s) { t.desembarcarLayoutAvl(s, v); }},
        {121, [=](tcpClient& t, QObject* s) { t.getLayoutAtualAvl(s, v); }},
        {122, [=](tcpClient& t, QObject* s) { t.enviarFormularioAvl(s, v, 2); }},
        {132, [=](tcpClient& t, QObject* s) { t.insMacroKx71(s, 7); }},
        {133, [=](tcpClient& t, QObject* s) { t.delMacroKx71(s, 7); }},
        {135, [=](tcpClient& t, QObject* s) { t.getDetalheMacroKx71(s, 7); }},
        {136, [=](tcpClient& t, QObject* s) { t.insLayoutKx71(s, 3); }},
        {137, [=](tcpClient& t, QObject* s) { t.delLayoutKx71(s, 3); }},
        {138, [=](tcpClient& t, QObject* s) { t.getLayoutKx71(s); }},
        {139, [=](tcpClient& t, QObject* s) { t.getDetalheLayoutKx71(s, 3); }},
        {140, [=](tcpClient& t, QObject* s) { t.embarcarLayoutKx71(s, v, 3); }},
        {141, [=](tcpClient& t, QObject* s) { t.desembarcarLayoutKx71(s, v); }},
        {142, [=](tcpClient& t, QObject* s) { t.getLayoutAtualKx71(s, v); }},
        {143, [=](tcpClient& t, QObject* s) { t.enviarFormularioMacroKx71(s, v, 7, 8, "dados"); }},
        {153, [=](tcpClient& t, QObject* s) { t.getMensagensKx71(s); }},
        {165, [=](tcpClient& t, QObject* s) { t.getMacroKx71Atual(s, 7, v); }},
        {363, [=](tcpClient& t, QObject* s) { t.getMacroKx71(s); }},
        {458, [=](tcpClient& t, QObject* s) { t.blockLayoutKx71(s, 3, 1); }},
        {220, [=](tcpClient& t, QObject* s) { t.uploadSequenciaMacroKx71(s, {v, 2}, "abc"); }},
        {261, [=](tcpClient& t, QObject* s) { t.getSequenciaMacroKx71(s); }},
        {262, [=](tcpClient& t, QObject* s) { t.getDetalheSequenciaMacroKx71(s, 6); }},
        {263, [=](tcpClient& t, QObject* s) { t.excluirSequenciaMacroKx71(s, 6); }},
        {264, [=](tcpClient& t, QObject* s) { t.embarcarSequenciaMacroKx71(s, 6, {v}); }},
        {265, [=](tcpClient& t, QObject* s) { t.desembarcarSequenciaMacroKx71(s, {v}); }},
        {269, [=](tcpClient& t, QObject* s) { t.iniOperacaoSequenciamentoMacroKx71(s, v, 2, 6); }},
        {352, [=](tcpClient& t, QObject* s) { t.atualizarTecladoWrp8(s, 0, "W", "teclas"); }},
        {353, [=](tcpClient& t, QObject* s) { t.getLayoutWrp8(s); }},
        {354, [=](tcpClient& t, QObject* s) { t.getDetalhesLayoutWrp8(s, 9, "W"); }},
        {355, [=](tcpClient& t, QObject* s) { t.excluirLayoutTecladoWrp8(s, 9); }},
        {356, [=](tcpClient& t, QObject* s) { t.buscarVeiculosEmbarcadosWrp8(s, 9); }},
        {357, [=](tcpClient& t, QObject* s) { t.embarcarTecladoWrp8(s, v, 9); }},
        {358, [=](tcpClient& t, QObject* s) { t.desembarcarLayoutWrp8(s, v); }},
        {361, [=](tcpClient& t, QObject* s) { t.getLayoutAtualWrp8(s, v); }},
    };
}

void configurar(testservice::ServicoTeste& s)
{
    s.setLogin(LOGIN);
    s.setSenha(SENHA);
    s.setVeiculos(3);
    s.setSemente(5);
}

bool logar(Estacao& e)
{
    return e.logar(LOGIN, SENHA) && e.esperarFim(60000) && !e.erro;
}

// The principal connection's requests recorded since the last clear.
QList<Quadro> pedidosPrincipais(const testservice::ServicoTeste& s)
{
    QList<Quadro> r;
    for (const Quadro& q : s.quadros('C'))
        if (q.tipoConexao == TipoConexao::Principal)
            r << q;
    return r;
}

} // namespace

class tst_comandosveiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    // Without bits 1, 2, 7 and 10 of the command mask the tested operations refuse with
    // a box each, take no ticket and send nothing; the others go out.
    void semPermissao()
    {
        testservice::ServicoTeste s;
        configurar(s);
        const uint64_t mascara = ~((uint64_t(1) << 1) | (uint64_t(1) << 2) | (uint64_t(1) << 7) | (uint64_t(1) << 10));
        s.setPermissoes(~uint64_t(0), mascara, ~uint64_t(0));
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(logar(e));
        QCOMPARE(e.conf.permissaoComando, mascara);
        s.limparQuadros();

        ModalBoxes caixas;
        const int pendentes = e.conf.quantidadeComandos();
        tcpClient& t = e.principal;
        const QList<std::function<void()>> testadas = {
            [&] { t.iniOperacao(nullptr, 1, 2, 3, "a"); },
            [&] { t.iniOperacaoDlv(nullptr, 1, 2, 3); },
            [&] { t.fimOperacao(nullptr, 1); },
            [&] { t.iniOperacaoSequenciamentoMacroKx71(nullptr, 1, 2, 3); },
            [&] { t.inserirInformacao(nullptr, 1, 1, "x"); },
            [&] { t.last(nullptr, 1); },
            [&] { t.atiAnaliseRef(nullptr, 1); },
            [&] { t.desAnaliseRef(nullptr, 1); },
        };
        for (int i = 0; i < testadas.size(); ++i) {
            testadas.at(i)();
            QCOMPARE(caixas.quantidade(), i + 1);
            QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Restrição"));
            QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Permissão negada!"));
            QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
            QCOMPARE(e.conf.quantidadeComandos(), pendentes);
        }
        // The masking operations touch neither the pending list nor the socket.
        t.mascaramentoEntradas(nullptr, 1);
        t.mascaramentoSaidas(nullptr, 1);
        QCOMPARE(e.conf.quantidadeComandos(), pendentes);

        QSignalSpy aceitos(&e.cmd, &comandos::comandoAceito);
        t.bloquear(nullptr, 1);
        t.tempoParado(nullptr, 1, 60);
        QTRY_COMPARE(aceitos.size(), 2);
        QCOMPARE(e.conf.quantidadeComandos(), pendentes + 2);
        QList<int> codigos;
        for (const Quadro& q : pedidosPrincipais(s))
            codigos << q.codigo;
        QCOMPARE(codigos, QList<int>() << 2 << 72);
        QCOMPARE(caixas.quantidade(), testadas.size());
    }

    // Every operation once: the requests arrive in order and pass the format table;
    // plain acknowledgements come back as comandoAceito with code and ticket, a
    // scripted refusal as comandoRecusado with its text.
    void todasAsOperacoes()
    {
        testservice::ServicoTeste s;
        configurar(s);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(logar(e));
        // The macro and layout inserts read the cache.
        e.conf.insMacroKx71(7, "Mac", "C", "#M", 1, 0, 0);
        e.conf.insMacroKx71Campo(7, 300, 2, 40, 1);
        e.conf.insLayoutKx71(3, "Lay", 0);
        e.conf.insLayoutKx71Menu(3, 7, "Entrada", 1, 7, 0, 2, 0, 1);
        s.limparQuadros();
        // The answers that carry their own acceptance, the macro list that would empty the
        // cache the saves read, and details of ids the generated registers lack: not answered.
        for (quint16 c : {70, 52, 97, 115, 132, 136, 363, 55, 100, 118, 165, 262, 354})
            s.enfileirarResposta(c, testservice::Resposta::nenhuma());
        s.enfileirarResposta(7, testservice::Resposta::nack(QString::fromUtf8("Veículo sem comunicação")));

        QSignalSpy aceitos(&e.cmd, &comandos::comandoAceito);
        QSignalSpy recusados(&e.cmd, &comandos::comandoRecusado);
        QSignalSpy inesperadas(&e.principal, &tcpClient::novoEvento);
        QObject dono;
        const QList<Chamada> lista = chamadas();
        QList<int> esperados;
        for (const Chamada& c : lista) {
            c.chamar(e.principal, &dono);
            esperados << c.codigo;
        }
        QTRY_COMPARE_WITH_TIMEOUT(pedidosPrincipais(s).size(), lista.size(), 10000);

        const testservice::TabelaFormatos& formatos = testservice::TabelaFormatos::instancia();
        QList<int> chegados;
        QSet<QPair<int, int>> genericos;
        for (const Quadro& q : pedidosPrincipais(s)) {
            chegados << q.codigo;
            QVERIFY2(q.valido(), qPrintable(q.descricao()));
            QVERIFY2(formatos.buscar(q.codigo), qPrintable(q.descricao()));
            if (q.codigo != 7 && formatos.buscar(q.codigo)->resposta == testservice::RespostaPadrao::AckVazio)
                genericos.insert(qMakePair(int(q.codigo), int(q.ticket)));
            QCOMPARE(e.conf.getComando(q.ticket).comando, uint32_t(q.codigo));
            QCOMPARE(e.conf.getComando(q.ticket).solicitante, &dono);
        }
        QCOMPARE(chegados, esperados);

        QTRY_COMPARE_WITH_TIMEOUT(aceitos.size(), genericos.size(), 10000);
        QSet<QPair<int, int>> recebidos;
        for (const QList<QVariant>& a : aceitos)
            recebidos.insert(qMakePair(int(a.at(0).value<uint16_t>()), int(a.at(1).value<uint16_t>())));
        QCOMPARE(recebidos, genericos);

        QTRY_COMPARE(recusados.size(), 1);
        QCOMPARE(recusados.at(0).at(0).value<uint16_t>(), uint16_t(7));
        QCOMPARE(int(recusados.at(0).at(1).value<uint16_t>()), int(pedidosPrincipais(s).at(2).ticket));
        QCOMPARE(recusados.at(0).at(2).toString(), QString::fromUtf8("Veículo sem comunicação"));
        // Only the answer of 64 shows as an event; nothing was unexpected.
        for (const QList<QVariant>& ev : inesperadas)
            QVERIFY2(ev.at(0).value<uint16_t>() != 8, qPrintable(ev.at(1).toList().value(0).toString()));
    }

    // The largest file the upload dialog hands over arrives whole; the next request is
    // read in step.
    void uploadGrande()
    {
        testservice::ServicoTeste s;
        configurar(s);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(logar(e));
        QByteArray arquivo(524288, '\0');
        for (int i = 0; i < arquivo.size(); ++i)
            arquivo[i] = char((i * 7 + i / 256) & 0xFF);
        // Bytes that would read as a frame start if the service lost count.
        arquivo[0] = 'C';
        e.principal.uploadSequenciaMacroKx71(nullptr, {10, 20}, arquivo);
        e.principal.excluirSequenciaMacroKx71(nullptr, 4);
        Quadro q;
        QVERIFY(s.esperarQuadro('C', 220, 20000, &q));
        QVERIFY2(q.valido(), qPrintable(q.descricao()));
        QCOMPARE(q.bloco.lerU32(0), 524288u);
        QCOMPARE(q.anexo.size(), arquivo.size());
        QVERIFY(q.anexo == arquivo);
        QVERIFY(s.esperarQuadro('C', 263, 20000, &q));
        QVERIFY(q.valido());
        QCOMPARE(q.bloco.lerU32(0), 4u);
    }

    // A connection cut during an upload: reported, and nothing more is written.
    void uploadInterrompido()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy erros(l.cliente, &QAbstractSocket::errorOccurred);
        QSignalSpy avisos(l.cliente, &tcpClient::novoEvento);
        // The peer drops the connection once part of the file has arrived.
        QObject::connect(l.srv.par, &QTcpSocket::readyRead, l.srv.par, [&l] {
            if (l.srv.recebido.size() > 4096)
                l.srv.par->abort();
        });
        l.cliente->uploadSequenciaMacroKx71(nullptr, {10}, QByteArray(524288, 'z'));
        QCOMPARE(l.conf.quantidadeComandos(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(l.cliente->state(), QAbstractSocket::UnconnectedState, 10000);
        QVERIFY(erros.size() >= 1);
        const int recebidos = l.srv.recebido.size();

        l.cliente->getSequenciaMacroKx71(nullptr);
        QCOMPARE(l.conf.quantidadeComandos(), 1);
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).at(0).value<uint16_t>(), uint16_t(8));
        QCOMPARE(avisos.at(0).at(1).toList().at(0).toString(), QString::fromUtf8("Comando não enviado"));
        QCOMPARE(l.srv.recebido.size(), recebidos);
    }
};

QTEST_MAIN(tst_comandosveiculo)
#include "tst_comandosveiculo.moc"
