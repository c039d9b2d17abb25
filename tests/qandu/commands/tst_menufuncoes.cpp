// The vehicle command menu built from cached vehicles: the submenu tree of each equipment
// group, the entries of the device codes, serial codes and operation state, configuration
// mode and the report entries by model and class; triggering the placed entries.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <array>

#include "commands/smenudefuncoes.h"
#include "state/cliconf.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const uint32_t VEICULO = 77;

struct Veiculo
{
    uint8_t modelo = 0;
    uint8_t classe = 0;
    uint8_t portaBloqueio = 0;
    uint8_t mpba = 0;
    uint8_t serial0 = 0;
    uint8_t serial1 = 0;
    std::array<uint8_t, 12> sensores{};
    std::array<uint8_t, 8> atuadores{};
    uint8_t satelital = 0;
    uint8_t operacao = 0;

    dadosVeiculo registro() const
    {
        const auto& s = sensores;
        const auto& a = atuadores;
        return dadosVeiculo(VEICULO, 1, QStringLiteral("ABC1D23"), QString(), QString(), QString(), 0, portaBloqueio,
                            serial0, serial1, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10],
                            s[11], a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], satelital, operacao, QString(),
                            QString(), QString(), QString(), QString(), QString(), QString(), modelo, 0, classe, mpba,
                            0, QString(), 0, 0);
    }
};

Veiculo completo(uint8_t modelo = 0, uint8_t classe = 0)
{
    Veiculo v;
    v.modelo = modelo;
    v.classe = classe;
    return v;
}

// One line per menu: "name: entries", entries by object name ("rel<id>" for a report entry,
// "cabecalho" for the header, "|" for a separator), "~" before a hidden one, "!" before a disabled one.
void descrever(QMenu* menu, const QString& nome, QMap<QString, QString>* saida)
{
    QStringList itens;
    for (QAction* a : menu->actions()) {
        QString n;
        if (a->isSeparator())
            n = QStringLiteral("|");
        else if (a->menu())
            n = a->menu()->objectName();
        else if (a->data().toInt() > 0)
            n = QStringLiteral("rel") + a->data().toString();
        else if (a->objectName().isEmpty())
            n = QStringLiteral("cabecalho");
        else
            n = a->objectName();
        if (!a->isVisible())
            n.prepend(QLatin1Char('~'));   // a hidden action also reads as disabled
        else if (!a->isEnabled())
            n.prepend(QLatin1Char('!'));
        itens << n;
        if (a->menu())
            descrever(a->menu(), a->menu()->objectName(), saida);
    }
    saida->insert(nome, itens.join(QLatin1Char(' ')));
}

const char* TOPO_COMPLETO = "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa actIniOperacao "
                            "actCancelarComando actCriarPontoReferencia actChatOnline";
const char* COMANDOS_COMPLETO = "actTempoEnvioPosicoes actLast actAtiAnaliseRef actDesAnaliseRef "
                                "actDisparoAudioYmr actAjusteHorimetro actAjusteHodometro";
const char* INFORMACOES = "actInserirNota1 actInserirNota2 actInserirDescr1 actInserirDescr2 actInserirFrota "
                          "actInserirGrupo";
const char* TOPO_KX71 = "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa actIniOperacao "
                        "actCancelarComando actGetLayoutAtualKx71 menuImagens actGetUltimaImagem "
                        "actCriarPontoReferencia actChatOnline";
const char* COMANDOS_KX71 =
    "actPanicoTeste menuInibicao menuPausaAutomatica menuModoSeguroAtuadores menuModoSeguroSensores "
    "actTempoEnvioPosicoes actTempoEnvioPosicoesIgnDesligada actLast actVelMinYmr actTempoVelMinYmr actVelMaxYmr "
    "actTempoVelMaxYmr actAjusteFusoHorarioKx71 actDisparoAudioYmr actAjusteHorimetro actAjusteHodometro "
    "actSetarSenhaCoacao actResetEstadoAlarme actUndoEstadoAlarme";

struct Montagem
{
    Montagem()
    {
        conf.iniciarBd();
        tabela = new tabelaMonitor(nullptr, &conf, &filtros);
        // Report list: id, menu flag.
        const QList<QPair<uint32_t, uint32_t>> relatorios = {{1, 0},  {11, 1}, {13, 1}, {15, 1}, {20, 1},
                                                             {24, 1}, {25, 1}, {38, 1}, {43, 1}, {53, 1}};
        for (const auto& r : relatorios)
            conf.insRelatorio(r.first, QStringLiteral("R%1").arg(r.first), QString(),
                              QStringLiteral("relatorio.png"), 1, r.second, 0, QString(), 0);
    }
    ~Montagem() { delete tabela; }

    QMap<QString, QString> montar(const Veiculo& v)
    {
        dadosVeiculo r = v.registro();
        conf.insVeiculo(r);
        QMap<QString, QString> arvore;
        descrever(tabela->montarMenuFuncoes(VEICULO), QStringLiteral("topo"), &arvore);
        return arvore;
    }

    cliConf conf;
    QList<QLineEdit*> filtros;
    tabelaMonitor* tabela = nullptr;
};

} // namespace

using Esperado = QMap<QString, QString>;
Q_DECLARE_METATYPE(Veiculo)

class tst_menufuncoes : public QObject
{
    Q_OBJECT

private slots:
    void grupos_data();
    void grupos();
    void relatorios_data();
    void relatorios();
    void modoConfiguracao();
    void umMenuPorTabela();
    void entradasColocadasAlcancamSeusSlots_data();
    void entradasColocadasAlcancamSeusSlots();
    void consultasAlcancamSeusSlots();
};

void tst_menufuncoes::grupos_data()
{
    QTest::addColumn<Veiculo>("veiculo");
    QTest::addColumn<Esperado>("esperado");

    {
        Veiculo v = completo(24, 0);
        QTest::newRow("modelo 24") << v
                                   << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes "
                                                        "actChatOnline"},
                                               {"menuComandos",
                                                "menuPausaAutomatica actLast actAjusteHodometro actAjusteHorimetro"},
                                               {"menuInformacoes", "actInserirNota1 actInserirNota2"},
                                               {"menuRelatorios", "rel1 rel11 rel13 rel15 rel25"}};
    }
    QTest::newRow("completo sem atuadores: Atuação removida")
        << completo()
        << Esperado{{"topo", TOPO_COMPLETO},
                    {"menuComandos", QString("actPanicoTeste menuInibicao menuPausaAutomatica ") + COMANDOS_COMPLETO},
                    {"menuInibicao", "actInibirTodosSensores actDesinibirTodosSensores"},
                    {"menuPausaAutomatica", "actPausaAutomaticaAtivar actPausaAutomaticaDesativar"},
                    {"menuInformacoes", INFORMACOES},
                    {"menuRelatorios", "rel11 rel13 rel15 rel20 rel25 rel38 rel53"}};
    {
        Veiculo v = completo();
        v.mpba = 1;
        QTest::newRow("completo mpba 1")
            << v << Esperado{{"menuAtuacao", "actBloqueioProgressivoOn actBloqueioProgressivoOff"}};
        v.mpba = 2;
        v.portaBloqueio = 1;
        QTest::newRow("completo mpba 2 com porta de bloqueio")
            << v << Esperado{{"menuAtuacao", "actBloqueioOn actBloqueioOff"}};
    }
    {
        Veiculo v = completo(6, 34);
        v.portaBloqueio = 1;
        QTest::newRow("completo classe 34: sem bloqueio")
            << v
            << Esperado{{"menuAtuacao", ""},
                        {"menuComandos", "actPanicoTeste menuAtuacao menuInibicao menuPausaAutomatica "
                                         "actTempoEnvioPosicoes actTempoEnvioPosicoesIgnDesligada actLast "
                                         "actAtiAnaliseRef actDesAnaliseRef actDisparoAudioYmr actAjusteHorimetro "
                                         "actAjusteHodometro"}};
    }
    {
        Veiculo v = completo();
        v.atuadores = {240, 228, 245, 240, 0, 0, 0, 0};
        v.sensores = {243, 228, 196, 0, 0, 0, 0, 0, 0, 0, 0, 207};
        QTest::newRow("portas: repetido vai ao fim, 228 em Comandos")
            << v
            << Esperado{{"menuAtuacao", "actTrava5RodaOn actSireneOn actSireneOff"},
                        {"menuInibicao", "actInibirTodosSensores actDesinibirTodosSensores actSensorCapoInib "
                                         "actSensorCapoDesinib actDesengateBitremInib actDesengateBitremDesinib "
                                         "actSensorJanelasInib actSensorJanelasDesinib"},
                        {"menuComandos", QString("actPanicoTeste menuAtuacao menuInibicao menuPausaAutomatica "
                                                 "actBloqueioFreioCarretaOn actBloqueioFreioCarretaOff ")
                                             + COMANDOS_COMPLETO}};
    }
    {
        Veiculo v = completo();
        v.serial0 = 235;
        v.satelital = 1;
        QTest::newRow("serial 235 com satélite")
            << v
            << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa actIniOperacao "
                                 "actGetLayoutAtual actGetLayoutAtualAvl actCancelarComando actCriarPontoReferencia "
                                 "actChatOnline"},
                        {"menuComandos", QString("actPanicoTeste menuInibicao menuPausaAutomatica "
                                                 "actTextoLivreTeclado ")
                                             + COMANDOS_COMPLETO + " actTempoReportSatelital"}};
        v = completo();
        v.serial1 = 238;
        QTest::newRow("serial 238")
            << v
            << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa actIniOperacao "
                                 "actGetLayoutAtual actCancelarComando actCriarPontoReferencia actChatOnline"},
                        {"menuComandos", QString("actPanicoTeste menuInibicao menuPausaAutomatica "
                                                 "actTextoLivreTeclado ")
                                             + COMANDOS_COMPLETO}};
        v = completo();
        v.serial0 = 203;
        QTest::newRow("serial 203")
            << v
            << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa actIniOperacao "
                                 "actGetLayoutAtualWrp8 actCancelarComando actCriarPontoReferencia actChatOnline"},
                        {"menuComandos", QString("actPanicoTeste menuInibicao menuPausaAutomatica "
                                                 "actTextoLivreTeclado ")
                                             + COMANDOS_COMPLETO}};
        v = completo();
        v.serial1 = 224;
        QTest::newRow("serial 224")
            << v
            << Esperado{{"topo", TOPO_COMPLETO},
                        {"menuComandos", QString("actPanicoTeste menuInibicao menuPausaAutomatica actTextoLivreKx71 ")
                                             + COMANDOS_COMPLETO}};
        v = completo();
        v.serial0 = 202;
        QTest::newRow("serial 202")
            << v
            << Esperado{{"menuComandos", QString("actPanicoTeste menuInibicao menuPausaAutomatica "
                                                 "actTextoLivreVorMDT ")
                                             + COMANDOS_COMPLETO}};
    }
    {
        Veiculo v = completo();
        v.operacao = 1;
        QTest::newRow("completo em operação")
            << v
            << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa actFimOperacao "
                                 "actCancelarComando actCriarPontoReferencia actChatOnline"},
                        {"menuComandos", QString("actPanicoTeste menuInibicao menuPausaAutomatica ")
                                             + COMANDOS_COMPLETO + " actTrocarRotaVeiculoOperacao"}};
    }
    {
        Veiculo v = completo(1, 0);
        QTest::newRow("Kx71 modelo 1")
            << v
            << Esperado{{"topo", TOPO_KX71},
                        {"menuComandos", COMANDOS_KX71},
                        {"menuModoSeguroAtuadores", "actTodasSaidasModoSeguroOn actTodasSaidasModoSeguroOff"},
                        {"menuModoSeguroSensores", "actTodasEntradasModoSeguroOn actTodasEntradasModoSeguroOff"},
                        {"menuImagens", "actRequisitarImagem actGravarImagem"},
                        {"menuRelatorios", "rel11 rel13 rel15 rel24 rel25 rel38 rel43 actRelatorioImagens "
                                           "actRelatorioAcaoEmbarcadaYmr"}};
    }
    {
        Veiculo v = completo(22, 0);
        v.sensores = {243, 228, 0, 0, 0, 0, 0, 0, 0, 0, 0, 245};
        v.atuadores = {240, 211, 243, 240, 0, 0, 0, 0};
        QTest::newRow("Kx71 modo seguro por portas")
            << v
            << Esperado{{"menuModoSeguroAtuadores",
                         "actTodasSaidasModoSeguroOn actTodasSaidasModoSeguroOff actBloqueioFreioCarretaModoSeguroOn "
                         "actBloqueioFreioCarretaModoSeguroOff actTrava5RodaModoSeguroOn actTrava5RodaModoSeguroOff "
                         "actSireneModoSeguroOn actSireneModoSeguroOff"},
                        {"menuModoSeguroSensores",
                         "actTodasEntradasModoSeguroOn actTodasEntradasModoSeguroOff actSensorCapoModoSeguroOn "
                         "actSensorCapoModoSeguroOff"}};
        v.classe = 107;
        // Without "Modo Seguro Sensores" the sensor ports are not looked at.
        QTest::newRow("Kx71 classe 107: sem Modo Seguro Sensores")
            << v
            << Esperado{{"menuModoSeguroAtuadores",
                         "actTodasSaidasModoSeguroOn actTodasSaidasModoSeguroOff actSireneModoSeguroOn "
                         "actSireneModoSeguroOff"},
                        {"menuModoSeguroSensores", "<nenhum>"}};
    }
    {
        Veiculo v = completo(3, 41);
        v.portaBloqueio = 1;
        v.atuadores[0] = 240;
        v.sensores[0] = 196;
        QTest::newRow("atuação e inibição")
            << v
            << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa actIniOperacao "
                                 "actCancelarComando actCriarPontoReferencia actChatOnline"},
                        {"menuAtuacao", "actBloqueioOn actBloqueioOff actSireneOn actSireneOff"},
                        {"menuInibicao", "actInibirTodosSensores actDesinibirTodosSensores actDesengateBitremInib "
                                         "actDesengateBitremDesinib"},
                        {"menuComandos", "actPanicoTeste menuAtuacao menuInibicao menuPausaAutomatica "
                                         "actTempoEnvioPosicoes actLast"},
                        {"menuInformacoes", INFORMACOES}};
    }
    {
        Veiculo v = completo(6, 177);
        v.atuadores[2] = 240;
        QTest::newRow("só atuação, atuador sem bloqueio: Atuação vazia")
            << v
            << Esperado{{"menuAtuacao", ""},
                        {"menuInibicao", "<nenhum>"},
                        {"menuComandos",
                         "actPanicoTeste menuAtuacao menuPausaAutomatica actTempoEnvioPosicoes actLast"}};
    }
    {
        Veiculo v = completo(3, 103);
        v.operacao = 1;
        QTest::newRow("outros, classe 103")
            << v
            << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa "
                                 "actCancelarComando actFimOperacao actCriarPontoReferencia actChatOnline"},
                        {"menuComandos", "actPanicoTeste menuPausaAutomatica actLast"},
                        {"menuInformacoes", INFORMACOES}};
    }
    {
        Veiculo v = completo(20, 5);
        QTest::newRow("outros, modelo 20")
            << v
            << Esperado{{"topo", "cabecalho | menuComandos menuRelatorios menuInformacoes actVerMapa "
                                 "actCancelarComando actIniOperacao actCriarPontoReferencia actChatOnline"},
                        {"menuComandos", "actPanicoTeste menuPausaAutomatica actLast actAjusteHodometro"}};
    }
}

void tst_menufuncoes::grupos()
{
    QFETCH(Veiculo, veiculo);
    QFETCH(Esperado, esperado);
    Montagem m;
    const QMap<QString, QString> arvore = m.montar(veiculo);
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
        QCOMPARE(arvore.value(it.key(), QStringLiteral("<nenhum>")), it.value());
}

void tst_menufuncoes::relatorios_data()
{
    QTest::addColumn<Veiculo>("veiculo");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("modelo 0 classe 24") << completo(0, 24) << "rel11 rel13 rel25";
    QTest::newRow("modelo 0 classe 5") << completo(0, 5) << "rel11 rel13 rel15 rel20 rel25 rel38 rel53";
    Veiculo kx = completo(13, 5);
    QTest::newRow("Kx71 sem dispositivo 56/57/204") << kx << "rel11 rel13 rel15 rel24 rel25 rel38 rel43";
    kx.sensores[7] = 57;
    QTest::newRow("Kx71 com 57 no sensor 8") << kx << "rel11 rel13 rel15 rel24 rel25 rel38 rel43 rel53";
    kx = completo(15, 116);
    kx.serial1 = 204;
    QTest::newRow("VorMDT classe 116 com 204 na serial") << kx << "rel11 rel13 rel15 rel25 rel43 rel53";
    QTest::newRow("modelo 10") << completo(10, 0) << "rel11 rel13 rel15 rel25";
    QTest::newRow("modelo 3 classe 41") << completo(3, 41) << "rel11 rel13 rel15 rel25";
    QTest::newRow("modelo 20 classe 178") << completo(20, 178) << "rel11 rel13 rel15 rel25";
    QTest::newRow("modelo 12 classe 34") << completo(12, 34) << "rel11 rel13 rel15 rel20 rel25 rel38 rel53";
    QTest::newRow("modelo 6 classe 177") << completo(6, 177) << "rel13 rel15 rel25";
    QTest::newRow("modelo 4 classe 9") << completo(4, 9) << "rel11 rel13 rel25";
    QTest::newRow("modelo 24 ignora o menu") << completo(24, 3) << "rel1 rel11 rel13 rel15 rel25";
    QTest::newRow("modelo 27") << completo(27, 0) << "rel11 rel13 rel25";
}

void tst_menufuncoes::relatorios()
{
    QFETCH(Veiculo, veiculo);
    QFETCH(QString, esperado);
    Montagem m;
    const QMap<QString, QString> arvore = m.montar(veiculo);
    QStringList relatorios;
    for (const QString& n : arvore.value(QStringLiteral("menuRelatorios")).split(QLatin1Char(' ')))
        if (n.startsWith(QLatin1String("rel")))
            relatorios << n;
    QCOMPARE(relatorios.join(QLatin1Char(' ')), esperado);
}

void tst_menufuncoes::modoConfiguracao()
{
    Montagem m;
    m.conf.setLoginAdministrador(true);
    const QMap<QString, QString> arvore = m.montar(completo(1, 0));
    QCOMPARE(arvore.value("topo"),
             QString("cabecalho | !menuComandos menuRelatorios menuInformacoes !actVerMapa !actIniOperacao "
                     "!actCancelarComando !actGetLayoutAtualKx71 !menuImagens !actGetUltimaImagem "
                     "!actCriarPontoReferencia ~actChatOnline"));
    QCOMPARE(arvore.value("menuRelatorios"), QString("rel13 rel25 actRelatorioImagens ~actRelatorioAcaoEmbarcadaYmr"));
    QCOMPARE(arvore.value("menuInformacoes"), QString(INFORMACOES));

    // Out of configuration mode the same entries are explicitly usable again.
    m.conf.setLoginAdministrador(false);
    const QMap<QString, QString> normal = m.montar(completo(1, 0));
    QCOMPARE(normal.value("topo"), QString(TOPO_KX71));
}

void tst_menufuncoes::umMenuPorTabela()
{
    Montagem m;
    m.montar(completo());
    QPointer<sMenuDeFuncoes> primeiro = m.tabela->getMenuFuncoes();
    QVERIFY(primeiro);
    m.montar(completo(1, 0));
    QVERIFY(primeiro.isNull());
    QCOMPARE(m.tabela->findChildren<sMenuDeFuncoes*>().size(), 1);
    QCOMPARE(m.tabela->getMenuFuncoes()->getVeioid(), VEICULO);
}

// Entries whose slots this menu reaches: with no right each one shows the refusal box
// exactly once, or, for a slot without a right of its own, its dialog.
void tst_menufuncoes::entradasColocadasAlcancamSeusSlots_data()
{
    QTest::addColumn<Veiculo>("veiculo");
    Veiculo v = completo(22, 0);
    v.portaBloqueio = 1;
    v.atuadores = {240, 197, 228, 245, 252, 253, 254, 232};
    v.sensores = {243, 242, 231, 241, 196, 227, 229, 246, 247, 248, 249, 250};
    QTest::newRow("completo, Kx71") << v;
    Veiculo s = v;
    s.sensores = {251, 207, 206, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    s.atuadores = {211, 233, 0, 0, 0, 0, 0, 0};
    s.mpba = 1;
    QTest::newRow("completo, outras portas") << s;
    Veiculo d = v;
    d.modelo = 3;
    d.classe = 47;
    QTest::newRow("atuação e inibição") << d;
    Veiculo a = v;
    a.modelo = 19;
    a.classe = 180;
    QTest::newRow("só atuação") << a;
    QTest::newRow("outros") << completo(3, 106);
}

void tst_menufuncoes::entradasColocadasAlcancamSeusSlots()
{
    QFETCH(Veiculo, veiculo);
    Montagem m;
    m.conf.setPermissaoComando(0);
    m.montar(veiculo);
    sMenuDeFuncoes* menu = m.tabela->getMenuFuncoes();
    // Slots without a permission test of their own.
    QStringList semPermissao = {"actPanicoOff", "actGetUltimaImagem"};
    // Simple requests from the row: their own test follows them from the entries.
    semPermissao << "actPausarGprs" << "actMascaramentoEntradas" << "actMascaramentoSaidas" << "actVerMapa"
                 << "actGetNotas" << "actGetLayoutAtual" << "actGetLayoutAtualAvl" << "actLast"
                 << "actAtiAnaliseRef" << "actDesAnaliseRef" << "actGetLayoutAtualKx71" << "actGetLayoutAtualWrp8"
                 << "actPanicoTeste";
    semPermissao << "actIniOperacao" << "actFimOperacao";   // operation start and end
    // Reports and look-ups from the row: no right tested (consultasAlcancamSeusSlots).
    const QStringList consultas = {"actRelatorioMensagens", "actRelatorioOperacao", "actRelatorioImagens",
                                   "actRelatorioAcaoEmbarcadaYmr"};
    // Slots that open their dialog without a right of their own: the dialog's title.
    const QMap<QString, QString> dialogos = {
        {"actInserirNota1", "Inserir nota 1"},
        {"actInserirNota2", "Inserir nota 2"},
        {"actInserirDescr1", "Inserir descrição 1"},
        {"actInserirDescr2", "Inserir descrição 2"},
        {"actInserirFrota", "Inserir frota"},
        {"actInserirGrupo", "Inserir grupo"},
        {"actRequisitarImagem", "Requisitar Imagem (GPRS)"},
        {"actGravarImagem", "Gravar Imagem (Módulo)"},
        {"actTrocarRotaVeiculoOperacao", "Trocar rota de veículo em operação"},
    };
    ModalBoxes caixas;
    int disparadas = 0;
    QStringList visitadas;
    std::function<void(QMenu*)> percorrer = [&](QMenu* submenu) {
        for (QAction* a : submenu->actions()) {
            if (a->menu()) {
                percorrer(a->menu());
                continue;
            }
            const QString nome = a->objectName();
            QString haste = nome.mid(3);
            haste.replace(QLatin1String("BloqueioProgressivo"), QLatin1String("Bloqueio"));
            haste.replace(QLatin1String("TextoLivreVorMDT"), QLatin1String("TextoLivreKx71"));
            const QByteArray slot = "cmd" + haste.toLatin1();
            if (!nome.startsWith(QLatin1String("act")) || semPermissao.contains(nome) || consultas.contains(nome)
                || m.tabela->metaObject()->indexOfSlot(slot + "()") < 0
                || nome.startsWith(QLatin1String("actPausaAutomatica")) || nome == QLatin1String("actChatOnline"))
                continue;
            const int antes = caixas.quantidade();
            a->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(caixas.quantidade(), antes + 1, 5000);
            if (caixas.ultima().titulo != dialogos.value(nome, QStringLiteral("Restrição")))
                visitadas << nome + QStringLiteral(": ") + caixas.ultima().titulo;
            ++disparadas;
        }
    };
    percorrer(menu);
    QVERIFY(disparadas > 0);
    QVERIFY2(visitadas.isEmpty(), qPrintable(visitadas.join(QLatin1Char(','))));
}

// The report entries reach their slots without any command right, for the menu's vehicle.
void tst_menufuncoes::consultasAlcancamSeusSlots()
{
    qRegisterMetaType<uint32_t>("uint32_t");
    Montagem m;
    m.conf.setPermissaoComando(0);
    m.montar(completo(1, 0));
    sMenuDeFuncoes* menu = m.tabela->getMenuFuncoes();
    QSignalSpy imagens(m.tabela, &tabelaMonitor::getRelatorioImagens);
    QSignalSpy acoes(m.tabela, &tabelaMonitor::getLayoutAcaoEmbarcadaAtualQb900);
    ModalBoxes caixas;
    QStringList titulos;
    for (int i = 0; i < 2; ++i)
        caixas.aoAbrir([&titulos](QDialog* d) {
            titulos << d->windowTitle();
            d->reject();
        });
    for (const char* nome : {"actRelatorioMensagens", "actRelatorioOperacao", "actRelatorioImagens",
                             "actRelatorioAcaoEmbarcadaYmr"}) {
        QAction* a = menu->findChild<QAction*>(QLatin1String(nome));
        QVERIFY2(a, nome);
        a->trigger();
    }
    QCOMPARE(titulos, (QStringList{QString::fromUtf8("Relatório de mensagens"),
                                   QString::fromUtf8("Relatório de operação")}));
    QCOMPARE(imagens.size(), 1);
    QCOMPARE(imagens.first().at(0).toUInt(), VEICULO);
    QCOMPARE(acoes.size(), 1);
    QCOMPARE(acoes.first().at(1).toUInt(), VEICULO);
}

QTEST_MAIN(tst_menufuncoes)
#include "tst_menufuncoes.moc"
