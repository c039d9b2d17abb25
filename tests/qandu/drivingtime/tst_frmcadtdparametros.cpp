// Editor of one driving-time rule: duration fields, checks and what it writes back.

#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "drivingtime/frmcadtdparametros.h"
#include "modalboxes.h"

namespace {

stTempoDirecaoRegra regraGuardada(int id, const QString& nome)
{
    stTempoDirecaoRegra r;
    r.id = id;
    r.nome = nome;
    r.jornada = 8 * 60;
    r.conducaoDiaria = 10 * 60;
    r.conducaoContinua = 5 * 60 + 30;
    r.descansoAnterior = 11 * 60;
    r.paradas = 30;
    r.jornadasSemana = 6;
    r.descansoSemana = 35 * 60;
    r.trocaJornada = 7;
    r.almoco = 60;
    r.hrsTrabSemana = 44 * 60;
    r.hrsDirSemana = 40 * 60;
    return r;
}

// Types into a masked field as the operator would.
void digitar(QLineEdit* campo, const QString& digitos)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, digitos);
}

}

class tst_frmcadtdparametros : public QObject
{
    Q_OBJECT

private slots:
    void conversoes_data();
    void conversoes();
    void regraNovaAbreVazia();
    void mascaraLimitaMinutos_data();
    void mascaraLimitaMinutos();
    void verificacoes_data();
    void verificacoes();
    void duasFalhasDuasCaixas();
    void nomeRepetido_data();
    void nomeRepetido();
    void salvaOsCampos();
    void duracaoAlemDaMascaraNaoEditadaFica();
    void regrasFixasSoConsulta_data();
    void regrasFixasSoConsulta();
    void desmarcarZeraCampo();

private:
    struct Editor {
        stTempoDirecaoRegra regra;
        std::unique_ptr<frmCadTDParametros> dlg;
        QLineEdit* campo(const char* nome) { return dlg->findChild<QLineEdit*>(QLatin1String(nome)); }
        QCheckBox* caixa(const char* nome) { return dlg->findChild<QCheckBox*>(QLatin1String(nome)); }
        QPushButton* salvar() { return dlg->findChild<QPushButton*>(QStringLiteral("btnSalvar")); }
    };
    std::unique_ptr<Editor> abrir(const stTempoDirecaoRegra& regra, const QStringList& nomes = {});
};

std::unique_ptr<tst_frmcadtdparametros::Editor> tst_frmcadtdparametros::abrir(const stTempoDirecaoRegra& regra,
                                                                              const QStringList& nomes)
{
    auto e = std::make_unique<Editor>();
    e->regra = regra;
    e->dlg.reset(new frmCadTDParametros(nullptr, &e->regra, nomes));
    e->dlg->show();
    return e;
}

void tst_frmcadtdparametros::conversoes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("minutos");
    QTest::addColumn<QString>("volta");
    QTest::newRow("zero") << "00:00" << 0 << "00:00";
    QTest::newRow("sete minutos") << "00:07" << 7 << "00:07";
    QTest::newRow("vinte e cinco horas") << "25:00" << 1500 << "25:00";
    QTest::newRow("maximo da mascara") << "99:59" << 5999 << "99:59";
    QTest::newRow("hora nao numerica") << "ab:10" << 10 << "00:10";
}

void tst_frmcadtdparametros::conversoes()
{
    QFETCH(QString, texto);
    QFETCH(int, minutos);
    QFETCH(QString, volta);
    QCOMPARE(frmCadTDParametros::horaParaMinutos(texto), minutos);
    QCOMPARE(frmCadTDParametros::minutosParaHora(minutos), volta);
}

void tst_frmcadtdparametros::regraNovaAbreVazia()
{
    stTempoDirecaoRegra nova;
    nova.id = -1;
    auto e = abrir(nova);
    QCOMPARE(e->dlg->windowTitle(), QStringLiteral("Tempo de Direção - Regras"));
    QVERIFY(e->campo("edtNome")->text().isEmpty());
    QVERIFY(e->campo("edtJornadasSemana")->text().isEmpty());
    QCOMPARE(e->campo("edtJornada")->text(), QStringLiteral("00:00"));
    QCOMPARE(e->campo("editHrExPermTbt")->text(), QStringLiteral("00:00"));
    QVERIFY(!e->caixa("chkDescsRefeicao")->isChecked());
    QVERIFY(!e->caixa("chkHabTrocaTurno")->isChecked());
    QVERIFY(!e->caixa("chkHabTempoEspera")->isChecked());
    QVERIFY(!e->campo("edtLimJornada")->isEnabled());
    QVERIFY(!e->campo("edtTrocaTurno")->isEnabled());
    QVERIFY(e->salvar()->isEnabled());
}

void tst_frmcadtdparametros::mascaraLimitaMinutos_data()
{
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("07:75") << "0775" << "07:59";
    QTest::newRow("99:99") << "9999" << "99:59";
    QTest::newRow("12:59") << "1259" << "12:59";
}

void tst_frmcadtdparametros::mascaraLimitaMinutos()
{
    QFETCH(QString, digitos);
    QFETCH(QString, esperado);
    auto e = abrir(regraGuardada(5, QStringLiteral("Noturna")));
    digitar(e->campo("edtParadas"), digitos);
    QCOMPARE(e->campo("edtParadas")->text(), esperado);
}

void tst_frmcadtdparametros::verificacoes_data()
{
    QTest::addColumn<QString>("limite");       // meal limit typed, empty: box left off
    QTest::addColumn<QString>("horaExtra");
    QTest::addColumn<QString>("erro");         // empty: saved
    QTest::addColumn<QString>("limiteDepois");
    QTest::newRow("hora extra 12:00") << "" << "1200" << "" << "00:00";
    QTest::newRow("hora extra 12:01") << "" << "1201"
                                      << "O máximo de Hora Extra Permitida(somente tablet) é de 12h!" << "00:00";
    QTest::newRow("refeicao igual a jornada")
        << "0800" << "0000" << "Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!"
        << "00:00";
    QTest::newRow("refeicao acima da jornada")
        << "0900" << "0000" << "Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!"
        << "00:00";
    QTest::newRow("refeicao um minuto menor") << "0759" << "0000" << "" << "07:59";
}

void tst_frmcadtdparametros::verificacoes()
{
    QFETCH(QString, limite);
    QFETCH(QString, horaExtra);
    QFETCH(QString, erro);
    QFETCH(QString, limiteDepois);
    ModalBoxes caixas;
    auto e = abrir(regraGuardada(5, QStringLiteral("Noturna")));
    if (!limite.isEmpty()) {
        e->caixa("chkDescsRefeicao")->click();
        digitar(e->campo("edtLimJornada"), limite);
    }
    digitar(e->campo("editHrExPermTbt"), horaExtra);
    e->salvar()->click();
    if (erro.isEmpty()) {
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(e->dlg->result(), int(QDialog::Accepted));
        QCOMPARE(e->regra.limJornada, frmCadTDParametros::horaParaMinutos(limiteDepois));
    } else {
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.ultima().texto, erro);
        QVERIFY(e->dlg->isVisible());
    }
    QCOMPARE(e->campo("edtLimJornada")->text(), limiteDepois);
}

void tst_frmcadtdparametros::duasFalhasDuasCaixas()
{
    ModalBoxes caixas;
    stTempoDirecaoRegra nova;
    nova.id = -1;
    auto e = abrir(nova);
    e->caixa("chkDescsRefeicao")->click();
    e->salvar()->click();
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(caixas.caixas().at(0).texto, QStringLiteral("O campo Nome não pode ser vazio."));
    QCOMPARE(caixas.caixas().at(1).texto,
             QStringLiteral("Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!"));
    QVERIFY(e->dlg->isVisible());
}

void tst_frmcadtdparametros::nomeRepetido_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("novo");
    QTest::addColumn<bool>("aceito");
    const QString outra = QStringLiteral("Diurna");
    QTest::newRow("renomear para outra") << 5 << "Noturna" << outra << false;
    QTest::newRow("nova com nome existente") << -1 << "" << outra << false;
    QTest::newRow("manter o proprio nome") << 5 << "Noturna" << "Noturna" << true;
    QTest::newRow("so a caixa difere") << 5 << "Noturna" << "diurna" << true;
    QTest::newRow("espaco ao fim difere") << 5 << "Noturna" << "Diurna " << true;
}

void tst_frmcadtdparametros::nomeRepetido()
{
    QFETCH(int, id);
    QFETCH(QString, inicial);
    QFETCH(QString, novo);
    QFETCH(bool, aceito);
    ModalBoxes caixas;
    auto e = abrir(regraGuardada(id, inicial), {QStringLiteral("Padrão"), QStringLiteral("Noturna"),
                                                QStringLiteral("Diurna")});
    e->campo("edtNome")->setText(novo);
    e->salvar()->click();
    if (aceito) {
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(e->dlg->result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("A regra com nome ") + novo + QStringLiteral(" já existe!"));
        QVERIFY(e->dlg->isVisible());
    }
}

void tst_frmcadtdparametros::salvaOsCampos()
{
    stTempoDirecaoRegra r = regraGuardada(7, QStringLiteral("Longa"));
    r.qtdMotoristas = 3;
    r.ativa = 1;
    auto e = abrir(r);
    QCOMPARE(e->campo("edtTrocaJornada")->text(), QStringLiteral("00:07"));
    QCOMPARE(e->campo("edtDescansoSemana")->text(), QStringLiteral("35:00"));
    e->campo("edtNome")->setText(QStringLiteral(" Longa 2"));
    digitar(e->campo("edtConducaoContinua"), QStringLiteral("0415"));
    digitar(e->campo("edtJornadasSemana"), QStringLiteral("5"));
    e->caixa("chkHabTempoEspera")->click();
    e->salvar()->click();
    QCOMPARE(e->dlg->result(), int(QDialog::Accepted));
    QCOMPARE(e->regra.nome, QStringLiteral(" Longa 2"));
    QCOMPARE(e->regra.conducaoContinua, 4 * 60 + 15);
    QCOMPARE(e->regra.jornadasSemana, 5);
    QCOMPARE(e->regra.tempoEspera, 1);
    QCOMPARE(e->regra.descansoSemana, 35 * 60);
    QCOMPARE(e->regra.id, 7);
    QCOMPARE(e->regra.qtdMotoristas, 3);
    QCOMPARE(e->regra.ativa, 1);
}

void tst_frmcadtdparametros::duracaoAlemDaMascaraNaoEditadaFica()
{
    stTempoDirecaoRegra r = regraGuardada(5, QStringLiteral("Semanal"));
    r.descansoSemana = 6000;
    r.hrsTrabSemana = 7000;
    auto e = abrir(r);
    QCOMPARE(e->campo("edtDescansoSemana")->text(), QStringLiteral("99:59"));
    digitar(e->campo("edtHrsTrabSemana"), QStringLiteral("4400"));
    e->salvar()->click();
    QCOMPARE(e->dlg->result(), int(QDialog::Accepted));
    QCOMPARE(e->regra.descansoSemana, 6000);
    QCOMPARE(e->regra.hrsTrabSemana, 44 * 60);
    QCOMPARE(e->regra.jornada, 8 * 60);
}

void tst_frmcadtdparametros::regrasFixasSoConsulta_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("consulta");
    QTest::newRow("padrao") << 0 << true;
    QTest::newRow("segunda fixa") << 1 << true;
    QTest::newRow("do cliente") << 2 << false;
}

void tst_frmcadtdparametros::regrasFixasSoConsulta()
{
    QFETCH(int, id);
    QFETCH(bool, consulta);
    stTempoDirecaoRegra r = regraGuardada(id, QStringLiteral("Padrão"));
    r.limJornada = 60;
    auto e = abrir(r);
    QCOMPARE(e->salvar()->isEnabled(), !consulta);
    QCOMPARE(e->campo("edtNome")->isEnabled(), !consulta);
    QCOMPARE(e->campo("editHrExPermTbt")->isEnabled(), !consulta);
    QCOMPARE(e->caixa("chkDescsRefeicao")->isEnabled(), !consulta);
    // The switched field keeps the state its box gave it.
    QVERIFY(e->campo("edtLimJornada")->isEnabled());
    QVERIFY(e->dlg->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->isEnabled());
}

void tst_frmcadtdparametros::desmarcarZeraCampo()
{
    stTempoDirecaoRegra r = regraGuardada(5, QStringLiteral("Turnos"));
    r.trocaTurno = 90;
    r.tempoEspera = 1;
    auto e = abrir(r);
    QVERIFY(e->caixa("chkHabTrocaTurno")->isChecked());
    QCOMPARE(e->campo("edtTrocaTurno")->text(), QStringLiteral("01:30"));
    QVERIFY(e->caixa("chkHabTempoEspera")->isChecked());
    e->caixa("chkHabTrocaTurno")->click();
    QCOMPARE(e->campo("edtTrocaTurno")->text(), QStringLiteral("00:00"));
    QVERIFY(!e->campo("edtTrocaTurno")->isEnabled());
    e->campo("edtJornadasSemana")->clear();
    e->caixa("chkHabTempoEspera")->click();
    e->salvar()->click();
    QCOMPARE(e->dlg->result(), int(QDialog::Accepted));
    QCOMPARE(e->regra.trocaTurno, 0);
    QCOMPARE(e->regra.jornadasSemana, 0);
    QCOMPARE(e->regra.tempoEspera, 0);
}

QTEST_MAIN(tst_frmcadtdparametros)
#include "tst_frmcadtdparametros.moc"
