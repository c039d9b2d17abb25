// Readable sentences of the compact alert-rule texts.

#include <QtTest>

#include <QSqlQuery>
#include <memory>

#include "cache/dados.h"
#include "state/cliconf.h"
#include "modalboxes.h"

class tst_regras : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void evento_data();
    void evento();
    void valor_data();
    void valor();
    void camera_data();
    void camera();
    void composta_data();
    void composta();
    void variantesDiferemSoNoHorario_data();
    void variantesDiferemSoNoHorario();
    void horarioComFuso_data();
    void horarioComFuso();
    void erroDeLeituraMostraCaixaEContinua();

private:
    std::unique_ptr<cliConf> conf;
};

void tst_regras::init()
{
    conf.reset(new cliConf);
    QCOMPARE(conf->iniciarBd(), QString());
    dados* bd = conf->getBd();
    bd->insAtuador(dadosAtuador(12, QStringLiteral("Porta"), 'E', 1));
    bd->insAtuador(dadosAtuador(20, QStringLiteral("Sirene"), 'S', 1));
    bd->insAtuador(dadosAtuador(30, QStringLiteral("Cerca"), 'R', 1));
    bd->insAtuador(dadosAtuador(40, QStringLiteral("Ponto"), 'P', 1));
    bd->insAtuador(dadosAtuador(56, QStringLiteral("Temperatura"), '$', 1));
    bd->insAtuador(dadosAtuador(99, QStringLiteral("Porta^dianteira"), 'E', 1));
    bd->insAtuador(dadosAtuador(516, QStringLiteral("Horario"), '<', 1));
    bd->insAtuador(dadosAtuador(538, QStringLiteral("Foto"), 'X', 1));
    bd->insGrupoComando(7, QStringLiteral("Grupo^Norte"), QString());
    bd->insAcaoEmbarcada(9, QStringLiteral("Acao Sul"), QStringLiteral("op"));
    QCOMPARE(bd->getErro(), QString());
}

void tst_regras::cleanup()
{
    conf.reset();
}

void tst_regras::evento_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("acao");
    QTest::addColumn<bool>("inibicao");
    QTest::addColumn<QString>("esperado");

    // Not in the compact form: returned as it is, "^" shown as a space.
    QTest::newRow("vazio") << "" << false << false << "";
    QTest::newRow("uma palavra") << "Pan^ico" << false << false << "Pan ico";
    QTest::newRow("duas palavras") << "Sem^sinal agora" << true << false << "Sem sinal agora";

    const QString doisItens = QStringLiteral("12 E 1 20 S 0");
    QTest::newRow("condicao") << doisItens << false << false << "Porta ATIVADO _E_ Sirene DESATIVADO";
    QTest::newRow("condicao com inibicao") << doisItens << false << true << "Porta INIBIDO _E_ Sirene DESATIVADO";
    QTest::newRow("acao") << doisItens << true << false << "Porta INIBIR _E_ Sirene DESATIVAR";
    QTest::newRow("sensor de saida com inibicao") << "20 S 1" << false << true << "Sirene ATIVADO";
    QTest::newRow("sete tokens") << doisItens + " 12" << false << false << "Porta ATIVADO _E_ Sirene DESATIVADO";
    QTest::newRow("dois tokens sobrando") << "12 E 1 20 S" << false << false << "Porta ATIVADO";

    QTest::newRow("todos os sensores, condicao") << "0 E 1" << false << false << "Todos os sensores INIBIR";
    QTest::newRow("todos os sensores, acao") << "0 E 1" << true << true << "Todos os sensores INIBIR";
    QTest::newRow("todos os sensores, desinibir") << "0 S 0" << false << false << "Todos os sensores DESINIBIR";
    // A code the catalogue does not know reads as unknown, with its letter and value as stored.
    QTest::newRow("codigo que nao e numero") << "abc E 1" << false << false << "código abc desconhecido E 1";
    QTest::newRow("codigo de 17 bits") << "65536 E 1" << false << false << "código 65536 desconhecido E 1";
    QTest::newRow("codigo de 17 bits sobre outro")
        << "65548 E 1" << false << false << "código 65548 desconhecido E 1";
    QTest::newRow("codigo com zero a esquerda") << "012 E 1" << true << false << "código 012 desconhecido E 1";
    QTest::newRow("zero com zero a esquerda") << "00 E 0" << false << false << "código 00 desconhecido E 0";
    QTest::newRow("codigo fora do cache, area") << "45 R Patio" << false << false << "código 45 desconhecido R Patio";
    QTest::newRow("codigo fora do cache, com circunflexo")
        << "45 R Patio^Norte,9" << false << false << "código 45 desconhecido R Patio Norte,9";
    // A state other than 0 and 1 of a known code is shown as stored.
    QTest::newRow("estado 7") << "12 E 7" << false << false << "Porta E 7";
    QTest::newRow("estado 10") << "12 E 10" << false << false << "Porta E 10";
    QTest::newRow("estado 10 na acao") << "12 E 10" << true << false << "Porta E 10";
    QTest::newRow("estado com zero a esquerda") << "20 S 01" << false << false << "Sirene S 01";
    QTest::newRow("conhecido e desconhecido")
        << "12 E 1 abc E 1 20 S 0" << false << false << "Porta ATIVADO _E_ código abc desconhecido E 1 _E_ Sirene DESATIVADO";

    QTest::newRow("circunflexo na descricao") << "99 E 1" << false << false << "Porta dianteira ATIVADO";
    QTest::newRow("codigo desconhecido") << "77 S 1" << false << false << "código 77 desconhecido S 1";
    QTest::newRow("letra F sem valor") << "12 F 1 12 E 1" << false << false << "Porta _E_ Porta ATIVADO";
    QTest::newRow("segundo item desconhecido")
        << "12 E 1 77 F 1" << false << false << "Porta ATIVADO _E_ código 77 desconhecido F 1";
    QTest::newRow("letra vazia") << "12  E 1" << false << false << "Porta  E";

    QTest::newRow("area fora") << "30 r Area^Norte,15" << false << false << "Cerca Area Norte FORA";
    QTest::newRow("area dentro sem virgula") << "30 R Patio" << false << false << "Cerca Patio DENTRO";
    QTest::newRow("ponto dentro") << "40 P 15,Posto^Central" << false << false << "Ponto Posto Central DENTRO";
    QTest::newRow("ponto fora sem virgula") << "40 p Posto" << false << false << "Ponto Posto FORA";
    QTest::newRow("camera") << "538 X 1,2,2,4,5,1" << true << false << "Foto de camera 2,  enviar imediatamente";
    QTest::newRow("composta") << "56 $ 9|1,2,3" << false << false << "Temperatura 1  9,23";
    QTest::newRow("horario sem fuso") << "516 < 08:30" << false << false << "Horario < 08:30";
    QTest::newRow("grupo de comando") << "12 y 7" << true << false << "Porta Grupo Norte";
    QTest::newRow("grupo de comando ausente") << "12 y 8" << true << false << "Porta [excluído]";
    QTest::newRow("acao embarcada") << "12 T 9" << true << false << "Porta Acao Sul";
    QTest::newRow("desembarcar") << "12 T 0" << true << false << "Porta Desembarcar";
    QTest::newRow("G fora da faixa") << "12 G 4 20 G 3" << false << false << "Porta _E_ Sirene VIOLADO";
    QTest::newRow("letra sem regra") << "12 > 30|5" << false << false << "Porta > 30";
}

void tst_regras::evento()
{
    QFETCH(QString, texto);
    QFETCH(bool, acao);
    QFETCH(bool, inibicao);
    QFETCH(QString, esperado);
    ModalBoxes caixas;
    QCOMPARE(conf->montarDescricaoEvento(texto, acao, inibicao), esperado);
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_regras::valor_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("inibicao");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("E estado") << "E" << "1" << 0 << false << " ATIVADO";
    QTest::newRow("E estado inibido") << "E" << "1" << 0 << true << " INIBIDO";
    QTest::newRow("E estado desinibido") << "E" << "0" << 0 << true << " DESINIBIDO";
    QTest::newRow("E acao vira inibicao") << "E" << "1" << 1 << false << " INIBIR";
    QTest::newRow("S estado com inibicao") << "S" << "1" << 0 << true << " ATIVADO";
    QTest::newRow("S acao") << "S" << "1" << 1 << false << " ATIVAR";
    QTest::newRow("O inibicao desligar") << "O" << "0" << 2 << false << " DESINIBIR";
    QTest::newRow("L valor nao numerico") << "L" << "sim" << 0 << false << " L sim";
    QTest::newRow("L outro numero") << "L" << "2" << 0 << false << " L 2";
    QTest::newRow("modo desconhecido") << "S" << "1" << 7 << false << " ";
    QTest::newRow("menor") << "<" << "12:30" << 0 << false << " < 12:30";
    QTest::newRow("igual") << "I" << "Joao^Silva" << 0 << false << " = Joao Silva";
    QTest::newRow("cifrao") << "$" << "100|2" << 0 << false << " 100|2";
    QTest::newRow("M") << "M" << "Ola^mundo" << 1 << false << " Ola mundo";
    QTest::newRow("circunflexo") << "^" << "a^b" << 0 << false << " a b";
    QTest::newRow("c dentro") << "c" << "1" << 0 << false << " DENTRO";
    QTest::newRow("c nao numerico") << "c" << "x" << 0 << false << " FORA";
    QTest::newRow("ponto com duas virgulas") << "P" << "15,a,b" << 0 << false << " a,b DENTRO";
    QTest::newRow("area com duas virgulas") << "r" << "a,b,15" << 0 << false << " a FORA";
    QTest::newRow("T nao numerico") << "T" << "x" << 1 << false << " Desembarcar";
    QTest::newRow("T ausente") << "T" << "10" << 1 << false << " [excluído]";
    QTest::newRow("G 1") << "G" << "1" << 0 << false << " VALIDO";
    QTest::newRow("G 2") << "G" << "2" << 0 << false << " INVALIDO";
    QTest::newRow("G nao numerico") << "G" << "x" << 0 << false << "";
    QTest::newRow("F") << "F" << "123" << 0 << false << "";
    QTest::newRow("2 segunda parte") << "2" << "a|b|c" << 0 << false << " b";
    QTest::newRow("2 sem barra") << "2" << "a" << 0 << false << " ";
    QTest::newRow("outra letra") << "Z" << "abc|d" << 0 << false << " Z abc";
}

void tst_regras::valor()
{
    QFETCH(QString, letra);
    QFETCH(QString, valor);
    QFETCH(int, modo);
    QFETCH(bool, inibicao);
    QFETCH(QString, esperado);
    QCOMPARE(conf->montarDescricaoValor(letra.at(0).toLatin1(), valor, modo, inibicao), esperado);
}

void tst_regras::camera_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("camera 2 imediata") << "1,2,2,4,5,1" << " de camera 2,  enviar imediatamente";
    QTest::newRow("todas, depois") << "1,2,5,4,5,0" << " de todas as cameras,  nao enviar imediatamente";
    QTest::newRow("menos de seis campos") << "1,2,3" << " de camera 3,  nao enviar imediatamente";
    QTest::newRow("vazio") << "" << " de camera ,  nao enviar imediatamente";
}

void tst_regras::camera()
{
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    QCOMPARE(conf->montarDescricaoCamera(valor), esperado);
}

void tst_regras::composta_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("acao");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("lista na segunda parte") << "$" << "9|1,2,3" << false << " 1  9,23";
    QTest::newRow("duas partes") << "$" << "5|7" << false << " 7  5";
    QTest::newRow("sem barra") << "S" << "1" << true << "  ATIVAR";
    QTest::newRow("sensor em acao") << "E" << "1|x" << true << " x  INIBIR";
    QTest::newRow("letra vazia") << "" << "5|7" << false << " 7   5";
}

void tst_regras::composta()
{
    QFETCH(QString, letra);
    QFETCH(QString, valor);
    QFETCH(bool, acao);
    QFETCH(QString, esperado);
    QCOMPARE(conf->montarDescricaoComposta(letra, valor, acao, false), esperado);
}

void tst_regras::variantesDiferemSoNoHorario_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("acao");
    QTest::newRow("condicao") << "12 E 1 20 S 0 30 r Area^Norte,15" << false;
    QTest::newRow("acao") << "12 E 1 538 X 1,2,5,4,5,1 56 $ 9|1" << true;
}

void tst_regras::variantesDiferemSoNoHorario()
{
    QFETCH(QString, texto);
    QFETCH(bool, acao);
    const QString fuso = QStringLiteral("America/Sao_Paulo");
    QCOMPARE(conf->montarDescricaoEventoTimezone(texto, acao, fuso, false),
             conf->montarDescricaoEvento(texto, acao, false));
    QCOMPARE(conf->montarDescricaoEventoTimezone(texto, acao, fuso, true),
             conf->montarDescricaoEvento(texto, acao, true));
}

void tst_regras::horarioComFuso_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("fuso");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("Sao Paulo") << "516 < 08:30" << "America/Sao_Paulo" << "Horario < 08:30 (UTC-03)";
    QTest::newRow("meia hora") << "516 < 08:30" << "Asia/Kolkata" << "Horario < 08:30 (UTC+05:30)";
    QTest::newRow("com outro item") << "12 E 1 516 < 23:59" << "America/Sao_Paulo"
                                    << "Porta ATIVADO _E_ Horario < 23:59 (UTC-03)";
}

void tst_regras::horarioComFuso()
{
    QFETCH(QString, texto);
    QFETCH(QString, fuso);
    QFETCH(QString, esperado);
    QCOMPARE(conf->montarDescricaoEventoTimezone(texto, false, fuso, false), esperado);
}

// A failed read shows the cache's text in one box and the item reads as unknown.
void tst_regras::erroDeLeituraMostraCaixaEContinua()
{
    QSqlQuery q(conf->getBd()->getDb());
    QVERIFY(q.exec(QStringLiteral("drop table atuador")));
    ModalBoxes caixas;
    QCOMPARE(conf->montarDescricaoEvento(QStringLiteral("12 E 1"), false, false),
             QStringLiteral("código 12 desconhecido E 1"));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
    QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao obter dados da tabela atuador.")),
             qPrintable(caixas.ultima().texto));
    QCOMPARE(conf->getBd()->getErro(), QString());
}

QTEST_MAIN(tst_regras)
#include "tst_regras.moc"
