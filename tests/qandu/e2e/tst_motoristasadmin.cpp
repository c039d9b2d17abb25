// Driver, branch, login, vehicle-group and account answers against the test service: each
// row sends one request and checks the recorded request, the answer signal with its ticket
// and what the cache holds afterwards.
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "capturas.h"
#include "core/regiaoidioma.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using capturas::Captura;
using capturas::sinal;
using testservice::Bloco;
using testservice::Quadro;
using testservice::Resposta;

Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(QList<uint32_t>)

namespace {

struct Caso
{
    const char* nome;
    quint16 codigo;
    std::function<void(tcpClient&, QObject*, capturas::Sessao&)> pedir;
    capturas::Ligacao ligar;          // null: the answer emits nothing
    int posicaoTicket;                // argument holding the ticket; -1: none
    std::function<void(const QVariantList&, capturas::Sessao&)> conferir;
};

template <typename T>
T arg(const QVariantList& a, int i)
{
    return a.value(i).value<T>();
}

const testservice::MotoristaFrota& motorista(capturas::Sessao& s, int i)
{
    return s.servico.frota().motoristas.at(i);
}

QList<Caso> casos()
{
    using L = QList<QStringList>;
    return {
        {"178 filtros", 178, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getFiltrosMotorista(d); },
         sinal(&comandos::getFiltrosMotoristaOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<QStringList>(a, 1), QStringList({"Motorista", "Ajudante"}));
             QCOMPARE(arg<QStringList>(a, 2), QStringList({"Frota", "Agregado", "Terceiro"}));
         }},
        {"317 motoristas", 317, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getMotoristas(d); },
         sinal(&comandos::getMotoristasOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             const L linhas = arg<L>(a, 1);
             QCOMPARE(linhas.size(), s.servico.frota().motoristas.size());
             QCOMPARE(linhas.at(0).at(9), QStringLiteral("1"));
             QCOMPARE(linhas.at(1).at(1), motorista(s, 1).motonome);
             const L cache = s.linhas("select motoid, motonome, motogenerico from motorista order by motoid");
             QCOMPARE(cache.size(), linhas.size());
             QCOMPARE(cache.at(0), QStringList({linhas.at(0).at(0), linhas.at(0).at(1), "1"}));
         }},
        {"316 lista", 316, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getListaMotoristas(d); },
         sinal(&comandos::getListaMotoristasOk), 1,
         [](const QVariantList& a, capturas::Sessao& s) {
             const L linhas = arg<L>(a, 0);
             QCOMPARE(linhas.size(), s.servico.frota().motoristas.size());
             QCOMPARE(linhas.at(2).size(), 4);
             QCOMPARE(linhas.at(2).at(0), QString::number(motorista(s, 2).motoid));
         }},
        {"315 foto", 315,
         [](tcpClient& t, QObject* d, capturas::Sessao& s) { t.getDetalheMotorista(d, motorista(s, 2).motoid); },
         sinal(&comandos::getDetalheMotoristaOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             QCOMPARE(arg<QString>(a, 1), motorista(s, 2).motonome);
             QCOMPARE(arg<uint32_t>(a, 13), motorista(s, 2).motologin);
             QVERIFY(!arg<QPixmap>(a, 15).isNull());
             QCOMPARE(arg<QPixmap>(a, 15).width(), 2 + 2 % 5);
             QCOMPARE(arg<uint32_t>(a, 17), 1u);
         }},
        {"315 sem foto", 315,
         [](tcpClient& t, QObject* d, capturas::Sessao& s) { t.getDetalheMotorista(d, motorista(s, 0).motoid); },
         sinal(&comandos::getDetalheMotoristaOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QVERIFY(arg<QPixmap>(a, 15).isNull());
             QCOMPARE(arg<bool>(a, 16), true);
         }},
        {"314 inserir", 314,
         [](tcpClient& t, QObject* d, capturas::Sessao&) {
             t.inserirAtualizarMotorista(d, 0, "Novo Motorista", 1, "2024-01-02", 2, "K", "B", "2030-01-01", "1", "2",
                                         3, 4, 5, 777, 1234, 0, QByteArray(), 0, 55, 0);
         },
         sinal(&comandos::inserirAtualizarMotoristaOk), 1,
         [](const QVariantList& a, capturas::Sessao& s) {
             const testservice::MotoristaFrota& m = s.servico.frota().motoristas.last();
             QCOMPARE(arg<uint32_t>(a, 0), m.motoid);
             QCOMPARE(m.motonome, QStringLiteral("Novo Motorista"));
         }},
        {"217 nome", 217,
         [](tcpClient& t, QObject* d, capturas::Sessao& s) { t.getMotorista(d, 1, motorista(s, 1).motologin); },
         sinal(&comandos::getMotoristaOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) { QCOMPARE(arg<QString>(a, 1), motorista(s, 1).motonome); }},
        {"222 embarcados", 222,
         [](tcpClient& t, QObject* d, capturas::Sessao& s) {
             t.getMotoristasEmbarcados(d, s.servico.frota().veiculos.first().veioid);
         },
         sinal(&comandos::getMotoristasEmbarcadosOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             QCOMPARE(arg<char>(a, 6), 'S');
             QCOMPARE(arg<QString>(a, 7), QStringLiteral("2024-03-10 14:00:00"));
             const QList<uint32_t> ids = arg<QList<uint32_t>>(a, 1);
             QVERIFY(!ids.isEmpty());
             QCOMPARE(arg<QStringList>(a, 2).size(), ids.size());
             QCOMPARE(arg<QStringList>(a, 5).first(), QStringLiteral("Gerenciadora Alfa"));
             QCOMPARE(ids.first(), motorista(s, 0).motoid);
         }},
        {"319 senhas", 319, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getSenhaMotoPadrao(d, 1, 3); },
         sinal(&comandos::getSenhaMotoristaPadraoOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<QList<uint32_t>>(a, 1), QList<uint32_t>({300000, 300001, 300002}));
             QCOMPARE(arg<QList<uint32_t>>(a, 2), QList<uint32_t>({1000, 1001, 1002}));
         }},
        {"181 desembarque", 181,
         [](tcpClient& t, QObject* d, capturas::Sessao& s) {
             s.servico.setTipoEmbarque(1, 1);
             t.desassociarMotoristasVeiculo(d, 1);
         },
         sinal(&comandos::comandoAceitoEmbarqueMotoristaMultiplo), 1,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<uint16_t>(a, 0), uint16_t(181));
             QCOMPARE(arg<uint32_t>(a, 2), 1u);
         }},
        {"440 dados", 440, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getDadosMotoristas(d); },
         sinal(&comandos::getDadosMotoristasOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             QCOMPARE(arg<L>(a, 1).first().first(), QString::number(motorista(s, 0).motoid));
         }},
        {"441 grupo", 441, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.setGrupoMotorista(d, 7, 4, 5); },
         sinal(&comandos::setGrupoMotoristaOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<uint32_t>(a, 1), 7u);
             QCOMPARE(arg<uint32_t>(a, 2), 5u);
         }},
        {"206 filiais", 206, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getFiliais(d); },
         sinal(&comandos::comandoAceito), 1,
         [](const QVariantList&, capturas::Sessao& s) {
             const L filiais = s.linhas("select filioid, filinome, filiclioid from filial order by filioid");
             QCOMPARE(filiais.size(), s.servico.cadastrosAdmin().filiais.size());
             QCOMPARE(filiais.at(1).at(1), s.servico.cadastrosAdmin().filiais.at(1).filinome);
         }},
        {"207 grupos", 207, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getGrupoMotoristas(d); },
         sinal(&comandos::grupoMotoristaOk), 1,
         [](const QVariantList& a, capturas::Sessao& s) {
             QCOMPARE(arg<uint16_t>(a, 0), uint16_t(207));
             const L grupos = s.linhas("select mogroid, mogrexcluido from grupoMotorista order by mogroid");
             QCOMPARE(grupos.size(), s.servico.cadastrosAdmin().gruposMotoristas.size());
             QCOMPARE(grupos.at(1), QStringList({"2", "1"}));
         }},
        {"210 audios", 210, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getMensagemAudioYmr(d); }, nullptr, -1,
         [](const QVariantList&, capturas::Sessao& s) {
             QTRY_COMPARE(s.linhas("select mesgoid, mesgnome from audioYmr order by mesgoid").size(), 3);
             // 70000 keeps its low 16 bits.
             QCOMPARE(s.linhas("select mesgoid from audioYmr order by mesgoid").first().first(),
                      QStringLiteral("1"));
             QCOMPARE(s.linhas("select mesgnome from audioYmr where mesgoid = 4464").size(), 1);
         }},

        // Logins.
        {"62 logins", 62, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getLogins(d); },
         sinal(&comandos::getLoginsOk), 0,
         [](const QVariantList&, capturas::Sessao& s) {
             const L logins = s.linhas("select logoid, lognome, logpermissao_visualizacao from login order by logoid");
             QCOMPARE(logins.size(), 3);
             QCOMPARE(logins.at(1), QStringList({"2", QStringLiteral("João Araújo"), QString::number(1ull << 40)}));
         }},
        {"59 inserir", 59,
         [](tcpClient& t, QObject* d, capturas::Sessao&) {
             t.inserirLogin(d, "ze", QStringLiteral("Zé Ninguém"), "ze@x", "SenhaNova59", 7, 8, 9);
         },
         sinal(&comandos::getLoginsOk), 0,
         [](const QVariantList&, capturas::Sessao& s) {
             const L l = s.linhas("select loglogin, lognome, logpermissao_especial from login where loglogin = 'ze'");
             QCOMPARE(l, L({{"ze", QStringLiteral("Zé Ninguém"), "9"}}));
         }},
        {"66 atualizar", 66,
         [](tcpClient& t, QObject* d, capturas::Sessao&) {
             t.atualizarLogin(d, 2, QStringLiteral("João Araújo Filho"), "j@x", "SenhaNova66", 1, 2, 3);
         },
         sinal(&comandos::getLoginsOk), 0,
         [](const QVariantList&, capturas::Sessao& s) {
             QCOMPARE(s.linhas("select lognome, logemail from login where logoid = 2"),
                      L({{QStringLiteral("João Araújo Filho"), "j@x"}}));
         }},
        {"61 excluir", 61, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.excluirLogin(d, 3); },
         sinal(&comandos::getLoginsOk), 0,
         [](const QVariantList&, capturas::Sessao& s) {
             QVERIFY(s.linhas("select * from login where logoid = 3").isEmpty());
             QCOMPARE(s.servico.cadastrosAdmin().indiceLogin(3), -1);
         }},
        {"68 veiculos do login", 68, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getAssociacaoLoginVeiculo(d, 1); },
         sinal(&comandos::getAssociacaoLoginVeiculoOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             QCOMPARE(arg<uint32_t>(a, 1), 1u);
             const L v = s.linhas("select logvlogoid, logvveioid from login_veiculo order by logvveioid");
             QCOMPARE(v.size(), 2);
             QCOMPARE(v.first(), QStringList({"1", QString::number(s.servico.frota().veiculos.first().veioid)}));
         }},
        {"372 perfis", 372, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getPerfilRestricao(d); },
         sinal(&comandos::getPerfilRestricaoOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<L>(a, 1), L({{"1", QStringLiteral("Escritório")}, {"2", "Casa"}}));
         }},
        {"373 ips", 373, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getIpsRestricao(d, 1); },
         sinal(&comandos::getIpsRestricaoOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<L>(a, 1), L({{"1", "10.0.0.1"}, {"2", "10.0.0.2"}}));
         }},
        {"371 logins do perfil", 371, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getLoginsRestricao(d, 1); },
         sinal(&comandos::getLoginsRestricaoOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<L>(a, 1).first(), QStringList({"1", "teste", "Operador Teste", "1"}));
         }},

        // Vehicle groups, names in UTF-8; the driver groups of a rule (-1: all of them), in Latin-1.
        {"388 grupos", 388, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.carregarGrupoVeiculos(d, 1); },
         sinal(&comandos::carregarGrupoVeiculosOk), 0,
         [](const QVariantList& a, capturas::Sessao&) {
             QCOMPARE(arg<L>(a, 1).first(), QStringList({"1", QStringLiteral("Caminhões")}));
         }},
        {"443 grupos da regra", 443, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.carregarGrupoVeiculosRegra1(d, -1); },
         sinal(&comandos::carregarGrupoVeiculosRegra1Ok), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             L vivos;
             for (const testservice::GrupoMotoristaCadastro& g : s.servico.cadastrosAdmin().gruposMotoristas)
                 if (!g.mogrexcluido)
                     vivos << QStringList({QString::number(g.mogroid), g.mogrnome});
             QVERIFY(!vivos.isEmpty());
             QCOMPARE(arg<L>(a, 1), vivos);
         }},
        {"389 veiculos fora do grupo", 389,
         [](tcpClient& t, QObject* d, capturas::Sessao&) { t.carregarVeiculosGruposVeiculos(d, 1); },
         sinal(&comandos::carregarVeiculosGruposVeiculosOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             QCOMPARE(arg<L>(a, 1).size(), s.servico.frota().veiculos.size()
                                               - s.servico.cadastrosAdmin().gruposVeiculos.first().veiculos.size());
             QCOMPARE(arg<L>(a, 1).first().size(), 3);
         }},
        {"401 grupos do login", 401, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.carregarGrupoVeiculosLogin(d, 1); },
         sinal(&comandos::carregarGrupoVeiculosLoginOk), 0,
         // Login 1 may see group 1: only group 2 is not permitted.
         [](const QVariantList& a, capturas::Sessao&) { QCOMPARE(arg<L>(a, 1).size(), 1); }},
        {"404 filhos", 404, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.carregarFilhosGruposVeiculos(d, 1, 0, 1); },
         sinal(&comandos::carregarFilhosGruposVeiculosOk), 0,
         [](const QVariantList& a, capturas::Sessao& s) {
             const int n = s.servico.cadastrosAdmin().gruposVeiculos.first().veiculos.size();
             QVERIFY(n > 0);
             QCOMPARE(arg<L>(a, 1).size(), n);
             QCOMPARE(arg<L>(a, 1).last().size(), 5);
             // The position and tree of the request come back.
             QCOMPARE(arg<uint32_t>(a, 2), 0u);
             QCOMPARE(arg<uint32_t>(a, 3), 1u);
         }},
        {"393 logins do grupo", 393, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.checkLoginsAntesDeExcluir(d, 1); },
         sinal(&comandos::checkloginsOk), -1,
         [](const QVariantList& a, capturas::Sessao&) { QCOMPARE(arg<uint32_t>(a, 0), 1u); }},

        // Risk-manager vehicles and icon colours.
        {"257 gerenciadora", 257, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.getVeiculosGerenciadora(d); },
         nullptr, -1,
         [](const QVariantList&, capturas::Sessao& s) {
             QTRY_COMPARE(s.linhas("select veigoid from veiculo_gerenciadora").size(), 3);
             QCOMPARE(s.linhas("select veigplaca from veiculo_gerenciadora").first().first(),
                      s.servico.frota().veiculos.first().veiplaca);
         }},
        {"421 idiomas", 421,
         [](tcpClient& t, QObject* d, capturas::Sessao& s) {
             // The login filled the table: it must fill again.
             s.estacao->conf.apagarTabela(QStringLiteral("idioma"));
             t.getListaIdiomas(d);
         },
         nullptr, -1,
         [](const QVariantList&, capturas::Sessao& s) {
             const QVector<testservice::IdiomaFrota>& idiomas = s.servico.frota().idiomas;
             QTRY_COMPARE(s.linhas("select idioid, idilocale, idinome from idioma order by idioid").size(),
                          idiomas.size());
             const QStringList primeiro = s.linhas("select idioid, idilocale, idinome from idioma order by idioid").first();
             QCOMPARE(primeiro, QStringList({QString::number(idiomas.first().id), idiomas.first().locale,
                                             idiomas.first().nome}));
         }},
        {"274 cor", 274, [](tcpClient& t, QObject* d, capturas::Sessao&) { t.configurarCorIconeVeiculos(d, 2, {1}); },
         sinal(&comandos::configurarCorIconeVeiculosOk), 0, [](const QVariantList&, capturas::Sessao&) {}},
    };
}

} // namespace

class tst_motoristasadmin : public QObject
{
    Q_OBJECT

private:
    capturas::Sessao sessao;

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
        QVERIFY(sessao.abrir());
    }

    // One row per answer: the request recorded with its ticket and requester, the answer
    // signal with that ticket where it belongs, the cache as the service's registers.
    void respostas_data()
    {
        QTest::addColumn<int>("caso");
        const QList<Caso> lista = casos();
        for (int i = 0; i < lista.size(); ++i)
            QTest::newRow(lista.at(i).nome) << i;
    }

    void respostas()
    {
        QFETCH(int, caso);
        const Caso c = casos().at(caso);
        Estacao& e = *sessao.estacao;
        ModalBoxes caixas;
        QSignalSpy avisos(&e.principal, &tcpClient::novoEvento);
        QObject dono;
        Captura cap;
        if (c.ligar)
            c.ligar(e.cmd, &dono, cap);
        const int antes = sessao.servico.quadros('C', c.codigo).size();
        c.pedir(e.principal, &dono, sessao);
        QTRY_VERIFY(sessao.servico.quadros('C', c.codigo).size() > antes);
        const Quadro q = capturas::ultimoPedido(sessao.servico, c.codigo);
        QVERIFY2(q.valido(), qPrintable(q.descricao()));
        QCOMPARE(e.conf.getComando(q.ticket).comando, uint32_t(c.codigo));
        QCOMPARE(e.conf.getComando(q.ticket).solicitante, &dono);
        if (c.ligar) {
            QTRY_VERIFY(cap.vezes > 0);
            if (c.posicaoTicket >= 0)
                QCOMPARE(cap.args.at(c.posicaoTicket).value<uint16_t>(), q.ticket);
        }
        c.conferir(cap.args, sessao);
        QCOMPARE(caixas.quantidade(), 0);
        for (const QList<QVariant>& a : avisos)
            QVERIFY(a.at(0).value<uint16_t>() != 8);
    }

    // The detail's photo: none, not an image, a block without its length. Bytes that are no
    // picture still give the detail, with them kept for the save and no box. The connection
    // stays in step: the next answer is read.
    void detalhe_data()
    {
        QTest::addColumn<int>("campos");
        QTest::addColumn<QByteArray>("foto");
        QTest::addColumn<int>("generico");
        QTest::addColumn<bool>("emite");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("inesperada");
        QTest::newRow("sem foto") << 18 << QByteArray() << 1 << true << QString() << false;
        QTest::newRow("generico 2") << 18 << QByteArray() << 2 << true << QString() << false;
        QTest::newRow("nao imagem") << 18 << QByteArray("nada de imagem") << 0 << true << QString() << false;
        QTest::newRow("sem comprimento") << 14 << QByteArray() << 0 << false << QString() << true;
    }

    void detalhe()
    {
        QFETCH(int, campos);
        QFETCH(QByteArray, foto);
        QFETCH(int, generico);
        QFETCH(bool, emite);
        QFETCH(QString, caixa);
        QFETCH(bool, inesperada);
        Estacao& e = *sessao.estacao;
        sessao.servico.definirResposta(315, [&](const Quadro& q) {
            Bloco b;
            for (int i = 0; i < 9; ++i)
                b.texto(QStringLiteral("t%1").arg(i));
            b.u32(1).u32(2).u64(3).u32(4).u32(5);
            if (campos > 14)
                b.u32(quint32(foto.size())).u8(quint8(generico)).u32(55).texto("2025-01-01");
            return QList<Resposta>{Resposta::bruto(testservice::quadroAck(315, q.ticket, b) + foto)};
        });
        ModalBoxes caixas;
        QSignalSpy avisos(&e.principal, &tcpClient::novoEvento);
        QObject dono;
        Captura detalhe, nome;
        sinal(&comandos::getDetalheMotoristaOk)(e.cmd, &dono, detalhe);
        sinal(&comandos::getMotoristaOk)(e.cmd, &dono, nome);
        e.principal.getDetalheMotorista(&dono, 1);
        e.principal.getMotorista(&dono, 1, motorista(sessao, 1).motologin);
        QTRY_VERIFY(nome.vezes > 0);
        sessao.servico.definirResposta(315, nullptr);
        QCOMPARE(arg<QString>(nome.args, 1), motorista(sessao, 1).motonome);
        QCOMPARE(detalhe.vezes, emite ? 1 : 0);
        if (emite) {
            QVERIFY(arg<QPixmap>(detalhe.args, 15).isNull());
            QCOMPARE(arg<bool>(detalhe.args, 16), generico == 1);
            QCOMPARE(arg<QString>(detalhe.args, 18), QStringLiteral("2025-01-01"));
            QCOMPARE(arg<QByteArray>(detalhe.args, 19), foto);
        }
        QCOMPARE(caixas.quantidade(), caixa.isEmpty() ? 0 : 1);
        if (!caixa.isEmpty()) {
            QCOMPARE(caixas.ultima().titulo, caixa);
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro ao obter a imagem do motorista."));
        }
        int n = 0;
        for (const QList<QVariant>& a : avisos)
            n += a.at(0).value<uint16_t>() == 8 ? 1 : 0;
        QCOMPARE(n, inesperada ? 1 : 0);
    }

    // With every level of the debug log on, the passwords of the login list and of the
    // pending insert and update never reach it, and leave the pending records.
    void senhasForaDoLog()
    {
        Estacao& e = *sessao.estacao;
        for (int i = 0; i < sessao.servico.cadastrosAdmin().logins.size(); ++i)
            sessao.servico.cadastrosAdmin().logins[i].senha = QStringLiteral("SenhaDoServico%1").arg(i);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("debug.log"));
        sdebug.iniciaDebug(63, caminho);
        QObject dono;
        Captura logins;
        sinal(&comandos::getLoginsOk)(e.cmd, &dono, logins);
        e.principal.getLogins(&dono);
        e.principal.inserirLogin(&dono, "maria", "Maria", "m@x", "SenhaNova59x", 1, 2, 3);
        e.principal.atualizarLogin(&dono, 1, "Operador", "o@x", "SenhaNova66x", 1, 2, 3);
        QTRY_COMPARE(logins.vezes, 3);
        sdebug.iniciaDebug(0, QString());
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        QVERIFY(texto.contains("ack_getLogins"));
        for (const char* senha : {"SenhaDoServico0", "SenhaDoServico1", "SenhaNova59x", "SenhaNova66x"})
            QVERIFY2(!texto.contains(senha), senha);
        for (int codigo : {59, 66}) {
            const Quadro q = capturas::ultimoPedido(sessao.servico, codigo);
            QVERIFY(e.conf.getComando(q.ticket).dados.toList().value(3).toString().isEmpty());
        }
        QCOMPARE(sessao.linhas("select logsenha from login where loglogin = 'maria'"),
                 QList<QStringList>({{"SenhaNova59x"}}));
    }

    // An insert acknowledgement without the new id: the box, nothing stored, no
    // unexpected-answer notice.
    void inserirLoginSemId()
    {
        Estacao& e = *sessao.estacao;
        sessao.servico.enfileirarResposta(59, Resposta::ack(Bloco()));
        ModalBoxes caixas;
        QSignalSpy avisos(&e.principal, &tcpClient::novoEvento);
        QObject dono;
        Captura logins;
        sinal(&comandos::getLoginsOk)(e.cmd, &dono, logins);
        e.principal.inserirLogin(&dono, "semid", "Sem Id", "s@x", "pw", 1, 2, 3);
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Inserir login"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro ao inserir login."));
        QCOMPARE(logins.vezes, 0);
        QVERIFY(sessao.linhas("select * from login where loglogin = 'semid'").isEmpty());
        QCOMPARE(avisos.size(), 0);
    }
};

QTEST_MAIN(tst_motoristasadmin)
#include "tst_motoristasadmin.moc"
