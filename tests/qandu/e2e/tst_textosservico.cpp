// Accented names of every kind of answer the test service sends, read by the client's own
// decoders: the login's records, the registers' answers and the live events. Each name is
// one the service holds with an accent; it must arrive as written, in the encoding each
// answer has on the wire.
#include <QtTest>

#include <algorithm>
#include <functional>

#include "cadastros.h"
#include "cadastrosadmin.h"
#include "estacao.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::ServicoTeste;

namespace {

const QString LOGIN = QStringLiteral("acentos");
const QString SENHA = QStringLiteral("pw");

// Names given to the fleet and the registers where their own hold no accent.
const QString CLIENTE = QStringLiteral("Logística São Tomé Ltda");
const QString VEICULO = QStringLiteral("Baú refrigerado");
const QString MUNICIPIO = QStringLiteral("São José dos Campos");
const QString PONTO = QStringLiteral("Posto Jaraguá");
const QString RELATORIO = QStringLiteral("Posições do veículo");
const QString OCORRENCIA = QStringLiteral("Violação do baú");
const QString GRUPO_MOTORISTAS = QStringLiteral("Motoristas de Ribeirão Preto");
const QString GRUPO_PONTOS = QStringLiteral("Pontos de Jundiaí");
const QString GRUPO_YMR = QStringLiteral("Áreas do pátio");
const QString LAYOUT_YMR = QStringLiteral("Layout Sertãozinho");
const QString GRUPO_ROTOGRAMA = QStringLiteral("Trecho de serra em Cubatão");

using Textos = QStringList;
// Connects the answer's signal, appending the names it carries.
using Ligar = std::function<void(comandos&, QObject*, Textos*)>;

struct Familia
{
    const char* nome;
    std::function<void(tcpClient&, QObject*, ServicoTeste&)> pedir;
    Ligar ligar;                 // null: the answer goes to the cache only
    const char* tabela;          // emptied before the request; null: none
    const char* consulta;        // names read back from the cache; null: none
    QString esperado;
};

Textos colunaDe(const QList<QStringList>& linhas, int coluna)
{
    Textos t;
    for (const QStringList& l : linhas)
        t << l.value(coluna);
    return t;
}

QList<Familia> familias()
{
    return {
        // Geography.
        {"26 rotas", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getRotas(d); }, nullptr, "rota",
         "select rotnome from rota", QStringLiteral("Rota 1 São Paulo - Campinas")},
        {"410 areas", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getAreas(d); }, nullptr, "area",
         "select arenome from area", QStringLiteral("Área 1")},
        {"411 areas circulares", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getAreaCircular(d); }, nullptr,
         "area_circular", "select nome from area_circular", QStringLiteral("Círculo 1")},
        {"190 areas Ymr", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getAreasYmr(d); }, nullptr, "area_ymr",
         "select areymrdescricao from area_ymr", QStringLiteral("Pátio 1")},
        {"112 ponto de referencia",
         [](tcpClient& t, QObject* d, ServicoTeste& s) { t.getPontoReferencia(d, s.frota().pontos.first().poreoid); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getPontoReferenciaOk, o, [x](uint16_t, QString nome) { *x << nome; });
         },
         nullptr, nullptr, PONTO},
        // Groups and their names.
        {"46 grupos de pontos", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getGrupo(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getGrupoOk, o,
                              [x](uint16_t, QList<uint32_t>, QStringList nomes, QList<uint8_t>) { *x << nomes; });
         },
         nullptr, nullptr, GRUPO_PONTOS},
        {"193 grupos de areas Ymr", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getGrupoAreasYmr(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getGrupoAreasYmrOk, o,
                              [x](uint16_t, QList<uint32_t>, QStringList nomes) { *x << nomes; });
         },
         nullptr, nullptr, GRUPO_YMR},
        {"226 nomes dos grupos de areas Ymr", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getConfigGrupoAreasYmr(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getConfigGrupoAreasYmrOk, o,
                              [x](uint16_t, QStringList nomes) { *x << nomes; });
         },
         nullptr, nullptr, QStringLiteral("Saída")},
        {"228 layouts de areas Ymr", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getLayoutsGrupoAreasYmr(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getLayoutsGrupoAreasYmrOk, o,
                              [x](uint16_t, QStringList nomes, QList<uint32_t>) { *x << nomes; });
         },
         nullptr, nullptr, LAYOUT_YMR},
        {"207 grupos de motoristas", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getGrupoMotoristas(d); }, nullptr,
         "grupoMotorista", "select mogrnome from grupoMotorista", GRUPO_MOTORISTAS},
        {"443 grupos da regra", [](tcpClient& t, QObject* d, ServicoTeste&) { t.carregarGrupoVeiculosRegra1(d, -1); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::carregarGrupoVeiculosRegra1Ok, o,
                              [x](uint16_t, QList<QStringList> l) { *x << colunaDe(l, 1); });
         },
         nullptr, nullptr, GRUPO_MOTORISTAS},
        {"444 grupos da regra", [](tcpClient& t, QObject* d, ServicoTeste&) { t.carregarGrupoVeiculosRegra2(d, 0); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::carregarGrupoVeiculosRegra2Ok, o,
                              [x](uint16_t, QList<QStringList> l) { *x << colunaDe(l, 1); });
         },
         nullptr, nullptr, GRUPO_MOTORISTAS},
        {"388 grupos de veiculos", [](tcpClient& t, QObject* d, ServicoTeste&) { t.carregarGrupoVeiculos(d, 1); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::carregarGrupoVeiculosOk, o,
                              [x](uint16_t, QList<QStringList> l) { *x << colunaDe(l, 1); });
         },
         nullptr, nullptr, QStringLiteral("Caminhões")},
        {"348 feriados", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getFeriados(d); }, nullptr, "feriado",
         "select fernome from feriado", QStringLiteral("Aniversário da cidade")},
        // Drivers and their registers.
        {"316 motoristas", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getListaMotoristas(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getListaMotoristasOk, o,
                              [x](QList<QStringList> l, uint16_t) { *x << colunaDe(l, 1); });
         },
         nullptr, nullptr, QStringLiteral("MOTORISTA GENÉRICO")},
        {"206 filiais", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getFiliais(d); }, nullptr, "filial",
         "select filinome from filial", QStringLiteral("Filial ") + CLIENTE},
        {"425 justificativas", [](tcpClient& t, QObject* d, ServicoTeste&) { t.carregarJustificativas(d); }, nullptr,
         "justificativa", "select jusnome from justificativa", QStringLiteral("Manutenção")},
        // What the client writes comes back as it was written.
        {"426 justificativa gravada",
         [](tcpClient& t, QObject* d, ServicoTeste&) {
             t.atualizaJustificativas(d, 0, QStringLiteral("Almoço na estrada"));
             t.carregarJustificativas(d);
         },
         nullptr, "justificativa", "select jusnome from justificativa", QStringLiteral("Almoço na estrada")},
        {"433 justificativas de ausencia", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getJustificativasAusencia(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getJustificativasAusenciaOk, o, [x](uint16_t, QList<stJustificativa> l) {
                 for (const stJustificativa& j : l)
                     *x << j.descricao;
             });
         },
         nullptr, nullptr, QStringLiteral("Atestado médico")},
        {"420 regras de tempo de direcao", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getTempoDirecaoRegras(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getRegrasTempoDirecaoOk, o,
                              [x](uint16_t, QList<stTempoDirecaoRegra>* l) {
                                  for (const stTempoDirecaoRegra& r : *l)
                                      *x << r.nome;
                              });
         },
         nullptr, nullptr, QStringLiteral("Longa distância")},
        // Administration.
        {"62 logins", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getLogins(d); }, nullptr, "login",
         "select lognome from login", QStringLiteral("João Araújo")},
        {"372 perfis de IP", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getPerfilRestricao(d); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getPerfilRestricaoOk, o,
                              [x](int16_t, QList<QStringList> l) { *x << colunaDe(l, 1); });
         },
         nullptr, nullptr, QStringLiteral("Escritório")},
        {"210 audios Ymr", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getMensagemAudioYmr(d); }, nullptr,
         "audioYmr", "select mesgnome from audioYmr", QStringLiteral("Pare o veículo")},
        // Spoken route guidance.
        {"394 rotogramas", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getInfoSemParametro(d, 394); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getRotogramasOk, o, [x](MapIntStr& m) { *x << m.values(); });
         },
         nullptr, nullptr, QStringLiteral("Rotograma São Paulo")},
        {"459 rotogramas do cliente",
         [](tcpClient& t, QObject* d, ServicoTeste& s) {
             t.getLayoutRotograma(d, 0, int32_t(s.frota().clientes.first().clioid));
         },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getLayoutRotogramaOK, o, [x](MapIntStr& m) { *x << m.values(); });
         },
         nullptr, nullptr, QStringLiteral("Rotograma São Paulo")},
        {"395 grupos de rotograma", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getInfoSemParametro(d, 395); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getGruposRotogramaOk, o, [x](GruposRotograma& g) {
                 for (const grupoRotograma& r : g)
                     *x << r.nome;
             });
         },
         nullptr, nullptr, GRUPO_ROTOGRAMA},
        {"399 mensagens de rotograma", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getInfoSemParametro(d, 399); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getMensagensRotogramasOk, o,
                              [x](MapIntStr& entrada, MapIntStr& saida) { *x << entrada.values() << saida.values(); });
         },
         nullptr, nullptr, QStringLiteral("Atenção à sinalização")},
        {"446 frases", [](tcpClient& t, QObject* d, ServicoTeste&) { t.carregaFrases(d, QStringLiteral("A")); },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getFraseOk, o, [x](uint16_t, QList<stFrase> l) {
                 for (const stFrase& f : l)
                     *x << f.frase;
             });
         },
         nullptr, nullptr, QStringLiteral("Curva perigosa à frente")},
        {"106 enderecos",
         [](tcpClient& t, QObject* d, ServicoTeste&) {
             t.getMapaEndereco(d, QStringLiteral("SP"), QStringLiteral("Campinas"), QStringLiteral("Conceição"), 0);
         },
         [](comandos& c, QObject* o, Textos* x) {
             QObject::connect(&c, &comandos::getMapaEnderecoOk, o,
                              [x](uint16_t, QStringList, QStringList cidades, QStringList ruas, QList<uint32_t>,
                                  QList<double>, QList<double>) { *x << cidades << ruas; });
         },
         nullptr, nullptr, QStringLiteral("Rua Conceição")},
        // Keypads and onboard actions.
        {"261 sequencias de macros", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getSequenciaMacroKx71(d); },
         nullptr, "sequenciamento_macros", "select sqmnome from sequenciamento_macros", QStringLiteral("Sequência 1")},
        {"134 macros Kx71", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getMacroKx71(d); }, nullptr,
         "macro_teclado_kx71", "select mtkxconteudo from macro_teclado_kx71", QStringLiteral("Conteúdo 1")},
        {"88 acoes embarcadas", [](tcpClient& t, QObject* d, ServicoTeste&) { t.getAcaoEmbarcada(d); }, nullptr,
         "acao_embarcada", "select acemnome from acao_embarcada", QStringLiteral("Ação ")},
    };
}

bool contem(const Textos& textos, const QString& esperado)
{
    return std::any_of(textos.cbegin(), textos.cend(), [&esperado](const QString& t) { return t.contains(esperado); });
}

} // namespace

class tst_textosservico : public QObject
{
    Q_OBJECT

    ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;

    Textos linhas(const QString& sql)
    {
        Textos r;
        QSqlQuery q(estacao->conf.getBd()->getDb());
        if (!q.exec(sql))
            return {QStringLiteral("erro: ") + sql};
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setVeiculos(6);
        servico.setSemente(11);
        testservice::Frota f = servico.frota();
        QVERIFY(!f.pontos.isEmpty() && !f.ocorrencias.isEmpty() && !f.relatorios.isEmpty());
        f.clientes.first().clinome = CLIENTE;
        f.veiculos.first().veidescricao = VEICULO;
        f.posicoes.first().veipmunicipio = MUNICIPIO;
        f.pontos.first().porenome = PONTO;
        f.relatorios.first().relnome = RELATORIO;
        f.ocorrencias.first().ocoevento = OCORRENCIA;
        servico.setFrota(f);
        servico.cadastrosAdmin().gruposMotoristas.first().mogrnome = GRUPO_MOTORISTAS;
        testservice::Cadastros& c = servico.cadastros();
        c.gruposPontos.first().nome = GRUPO_PONTOS;
        c.gruposYmr.first().nome = GRUPO_YMR;
        c.layoutsYmr.first().nome = LAYOUT_YMR;
        c.nomesGruposRotograma.first() = GRUPO_ROTOGRAMA;
        QVERIFY(servico.iniciar());
        estacao.reset(new Estacao(servico.porta()));
        // As the main window wires it: the driver list of the login goes to the cache.
        connect(&estacao->cmd, &comandos::getMotoristasOk, &estacao->conf, &cliConf::getMotoristasOk);
        QVERIFY(estacao->logar(LOGIN, SENHA) && estacao->esperarFim(60000) && !estacao->erro);
        QVERIFY(estacao->esperar([this] { return servico.conexao(testservice::TipoConexao::Eventos) >= 0; }, 20000));
    }
    void cleanupTestCase() { estacao.reset(); }

    // What the login chain put in the cache.
    void carga_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("clientes") << "select clinome from cliente" << CLIENTE;
        QTest::newRow("atuadores") << "select atudescricao from atuador" << QStringLiteral("Botão de pânico");
        QTest::newRow("veiculos") << "select veidescricao from veiculo" << VEICULO;
        QTest::newRow("posicoes") << "select veipmunicipio from veiculo_posicao" << MUNICIPIO;
        QTest::newRow("ocorrencias") << "select ocoevento from ocorrencia" << OCORRENCIA;
        QTest::newRow("relatorios") << "select relnome from relatorio" << RELATORIO;
        QTest::newRow("pontos de referencia") << "select porenome from ponto_referencia" << PONTO;
        QTest::newRow("motoristas") << "select motonome from motorista" << QStringLiteral("MOTORISTA GENÉRICO");
        QTest::newRow("idiomas") << "select idinome from idioma" << QStringLiteral("Português (Brasil)");
    }

    void carga()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        const Textos t = linhas(consulta);
        QVERIFY2(contem(t, esperado), qPrintable(t.join(QLatin1String(" | "))));
    }

    // One request a row; the names its answer carries, from the signal or the cache.
    void respostas_data()
    {
        QTest::addColumn<int>("familia");
        const QList<Familia> lista = familias();
        for (int i = 0; i < lista.size(); ++i)
            QTest::newRow(lista.at(i).nome) << i;
    }

    void respostas()
    {
        QFETCH(int, familia);
        const Familia f = familias().at(familia);
        ModalBoxes caixas;
        QObject dono;
        Textos vistos;
        if (f.ligar)
            f.ligar(estacao->cmd, &dono, &vistos);
        if (f.tabela)
            estacao->conf.apagarTabela(QString::fromLatin1(f.tabela));
        f.pedir(estacao->principal, &dono, servico);
        auto lidos = [&] { return vistos + (f.consulta ? linhas(QString::fromLatin1(f.consulta)) : Textos()); };
        QTRY_VERIFY2_WITH_TIMEOUT(contem(lidos(), f.esperado), qPrintable(lidos().join(QLatin1String(" | "))), 10000);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // Live events: the customer's texts in UTF-8, the vehicle's and the popup's in Latin-1.
    void eventos()
    {
        testservice::ClienteFrota c = servico.frota().clientes.first();
        c.clinome = QStringLiteral("Transportes Araçá");
        QVERIFY(servico.enviarCliente(c) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(linhas(QStringLiteral("select clinome from cliente")).contains(c.clinome), 10000);

        testservice::VeiculoFrota v = servico.frota().veiculos.first();
        v.veinota1 = QStringLiteral("Liberado após vistoria");
        QVERIFY(servico.enviarVeiculo(v) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(linhas(QStringLiteral("select veinota1 from veiculo")).contains(v.veinota1), 10000);

        QStringList popups;
        connect(&estacao->cmd, &comandos::novoEvento, this, [&popups](uint16_t codigo, QVariantList dados) {
            if (codigo == 8)
                popups << dados.value(1).toString();
        });
        QVERIFY(servico.enviarPopup(QStringLiteral("Veículo parado há duas horas")) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(popups, QStringList{QStringLiteral("Veículo parado há duas horas")}, 10000);
    }
};

QTEST_MAIN(tst_textosservico)
#include "tst_textosservico.moc"
