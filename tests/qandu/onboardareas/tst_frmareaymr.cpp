// The Ymr area dialog offscreen: reset values, corners from centre and size (SAD69 shift,
// then the size as the map measures it on a sphere of 6372 km), input rules and the Ok checks.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>
#include <cmath>

#include "state/cliconf.h"
#include "modalboxes.h"
#include "map/graphicsviewmapa.h"
#include "onboardareas/frmareaymr.h"
#include "tempsettings.h"

static TempSettings configuracoes;

class tst_frmareaymr : public QObject
{
    Q_OBJECT

private:
    cliConf conf;

    template <typename T>
    static T* campo(QWidget* w, const char* nome)
    {
        return w->findChild<T*>(QLatin1String(nome));
    }
    static QString canto(QWidget* w, const char* nome) { return campo<QLineEdit>(w, nome)->placeholderText(); }
    // Ok pressed: the texts of the boxes shown, the dialog's result after.
    static QStringList ok(frmAreaYmr& d, ModalBoxes& caixas)
    {
        caixas.limpar();
        QTest::mouseClick(campo<QPushButton>(&d, "btnOk"), Qt::LeftButton);
        QStringList textos;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            textos << c.titulo + QLatin1Char('|') + c.texto;
        return textos;
    }

private slots:
    void reinicio()
    {
        frmAreaYmr d(nullptr, &conf);
        d.setNome(QStringLiteral("Outra"));
        d.setLatCentralGrau(QStringLiteral("-23"));
        d.setAltura(500);
        d.setDescricao(QStringLiteral("x"));
        d.limpar();
        QCOMPARE(d.getNome(), QStringLiteral("Nova area Ymr"));
        QCOMPARE(d.getDescricao(), QString());
        QCOMPARE(campo<QSpinBox>(&d, "spbAltura")->value(), 209);
        QCOMPARE(campo<QSpinBox>(&d, "spbLargura")->value(), 241);
        for (const char* n : {"ledtLatCentralGrau", "ledtLongCentralGrau"})
            QCOMPARE(campo<QLineEdit>(&d, n)->text(), QStringLiteral("-00"));
        for (const char* n : {"ledtLatCentralMinuto", "ledtLongCentralMinuto"})
            QCOMPARE(campo<QLineEdit>(&d, n)->text(), QStringLiteral("00"));
        for (const char* n : {"ledtLatCentralSegundo", "ledtLongCentralSegundo"})
            QCOMPARE(campo<QLineEdit>(&d, n)->text(), QStringLiteral("0.00"));
        QCOMPARE(canto(&d, "ledtLatSupEsq"), QStringLiteral("0.001288"));
        QCOMPARE(canto(&d, "ledtLongSupEsq"), QStringLiteral("-0.001123"));
        QCOMPARE(canto(&d, "ledtLatInfDir"), QStringLiteral("-0.000591"));
        QCOMPARE(canto(&d, "ledtLongInfDir"), QStringLiteral("0.001044"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Salvar área Ymr"));
    }

    void cantos_data()
    {
        QTest::addColumn<QStringList>("centro");
        QTest::addColumn<int>("altura");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QList<double>>("esperado");   // lat sup. esq., long sup. esq., lat inf. dir., long inf. dir.
        QTest::newRow("sao paulo") << QStringList{"-23", "30", "0.00", "-46", "37", "30.00"} << 1000 << 2000
                                   << QList<double>{-23.495012, -46.634358, -23.504004, -46.614749};
        QTest::newRow("norte leste") << QStringList{"10", "15", "36.00", "120", "0", "0"} << 30 << 500000
                                     << QList<double>{10.260539, 117.714987, 10.260270, 122.283995};
        QTest::newRow("meio grau") << QStringList{"-00", "30", "0.00", "00", "30", "0.00"} << 100 << 100
                                   << QList<double>{-0.499197, 0.499506, -0.500096, 0.500405};
    }

    void cantos()
    {
        QFETCH(QStringList, centro);
        QFETCH(int, altura);
        QFETCH(int, largura);
        QFETCH(QList<double>, esperado);
        frmAreaYmr d(nullptr, &conf);
        d.setAltura(altura);
        d.setLargura(largura);
        d.setLatCentralGrau(centro.at(0));
        d.setLatCentralMinuto(centro.at(1));
        d.setLatCentralSegundo(centro.at(2));
        d.setLongCentralGrau(centro.at(3));
        d.setLongCentralMinuto(centro.at(4));
        d.setLongCentralSegundo(centro.at(5));
        const QList<double> obtido{d.getLatSupEsq(), d.getLongSupEsq(), d.getLatInfDir(), d.getLongInfDir()};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(obtido.at(i) - esperado.at(i)) < 1.5e-6,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(obtido.at(i), 0, 'f', 6)));
        // Corners set by program stay until the centre or the size changes.
        d.setLatSupEsq(-1.25);
        QCOMPARE(canto(&d, "ledtLatSupEsq"), QStringLiteral("-1.250000"));
        QCOMPARE(d.getLatSupEsq(), -1.25);
        // Without degrees the corners keep their values.
        d.setLatCentralGrau(QString());
        QCOMPARE(d.getLatSupEsq(), -1.25);
    }

    void graus_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("lat 95") << "ledtLatCentralGrau" << "95" << "90";
        QTest::newRow("lat -95") << "ledtLatCentralGrau" << "-95" << "-90";
        QTest::newRow("long -200") << "ledtLongCentralGrau" << "-200" << "-180";
        QTest::newRow("long 181") << "ledtLongCentralGrau" << "181" << "180";
        QTest::newRow("12a") << "ledtLatCentralGrau" << "12a" << "";
        QTest::newRow("menos") << "ledtLongCentralGrau" << "-" << "-";
        QTest::newRow("minutos 600") << "ledtLatCentralMinuto" << "600" << "60";
        QTest::newRow("segundos 60") << "ledtLatCentralSegundo" << "60" << "6";
        QTest::newRow("segundos 5.123") << "ledtLongCentralSegundo" << "5.123" << "5.12";
        QTest::newRow("segundos 59.99") << "ledtLongCentralSegundo" << "59.99" << "59.99";
        QTest::newRow("nome") << "ledtNome" << "Patio 1#;" << "Patio 1";
    }

    void graus()
    {
        QFETCH(QString, nome);
        QFETCH(QString, digitado);
        QFETCH(QString, resultado);
        frmAreaYmr d(nullptr, &conf);
        QLineEdit* l = campo<QLineEdit>(&d, qPrintable(nome));
        l->clear();
        QTest::keyClicks(l, digitado);
        QCOMPARE(l->text(), resultado);
    }

    void descricaoLimitada()
    {
        frmAreaYmr d(nullptr, &conf);
        auto* t = campo<QTextEdit>(&d, "tedtDescricao");
        t->insertPlainText(QString(300, QLatin1Char('d')));
        QCOMPARE(t->toPlainText().size(), 255);
        d.setDescricao(QStringLiteral("  linha  "));
        QCOMPARE(d.getDescricao(), QStringLiteral("linha"));
    }

    void verificacoes_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("minima");
        QTest::addColumn<QString>("mensagem");   // empty: accepted
        const QString area = QStringLiteral("Erro|A área deve ser maior que %1 m².\nA área desenhada possui %2 m²");
        QTest::newRow("aceita") << "" << "" << 900.0 << "";
        QTest::newRow("minima 901") << "" << "" << 901.0 << area.arg("901").arg("900");
        QTest::newRow("minima 1e6") << "" << "" << 1000000.0 << area.arg("1e+06").arg("900");
        QTest::newRow("lat vazia") << "ledtLatCentralSegundo" << "" << 0.0 << "Erro|Latitude inválida!";
        QTest::newRow("long vazia") << "ledtLongCentralGrau" << "" << 0.0 << "Erro|Longitude inválida!";
        QTest::newRow("minutos 75") << "ledtLatCentralMinuto" << "75" << 0.0 << "Erro|Latitude inválida!";
        QTest::newRow("minutos long 60") << "ledtLongCentralMinuto" << "60" << 0.0 << "Erro|Longitude inválida!";
        QTest::newRow("nome brancos") << "ledtNome" << "   " << 0.0 << "Erro|Nome não pode ser nulo!";
    }

    void verificacoes()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(double, minima);
        QFETCH(QString, mensagem);
        ModalBoxes caixas;
        frmAreaYmr d(nullptr, &conf);
        d.setAltura(30);
        d.setLargura(30);
        d.setAreaMinima(minima);
        if (!campo.isEmpty())
            tst_frmareaymr::campo<QLineEdit>(&d, qPrintable(campo))->setText(texto);
        d.show();
        const QStringList textos = ok(d, caixas);
        QCOMPARE(textos, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(d.result(), mensagem.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(d.isVisible(), !mensagem.isEmpty());
    }

    void areaGrandeNaMensagem()
    {
        ModalBoxes caixas;
        frmAreaYmr d(nullptr, &conf);
        d.setAltura(100000);
        d.setLargura(100000);
        d.setAreaMinima(2e10);
        d.show();
        QCOMPARE(ok(d, caixas).value(0), QStringLiteral("Erro|A área deve ser maior que 2e+10 m².\n"
                                                        "A área desenhada possui 10000000000 m²"));
    }

    // A new empty rectangle: exec first computes the corners of the shown centre and size.
    void semCantosAoAbrir()
    {
        ModalBoxes caixas;
        frmAreaYmr d(nullptr, &conf);
        for (auto set : {&frmAreaYmr::setLatSupEsq, &frmAreaYmr::setLatInfDir, &frmAreaYmr::setLongSupEsq,
                         &frmAreaYmr::setLongInfDir})
            (d.*set)(0.0);
        QString visto;
        caixas.aoAbrir([&visto](QDialog* j) {
            visto = j->findChild<QLineEdit*>(QStringLiteral("ledtLatSupEsq"))->placeholderText();
            QTest::mouseClick(j->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(visto, QStringLiteral("0.001288"));
        QVERIFY(d.getLatSupEsq() != 0.0 && d.getLongInfDir() != 0.0);
    }

    // Corners given by the map and Ok at once: the map's own corners come back.
    void cantosDoMapa()
    {
        ModalBoxes caixas;
        frmAreaYmr d(nullptr, &conf);
        d.setLatSupEsq(-23.1234567);
        d.setLatInfDir(-23.2);
        d.setLongSupEsq(-46.3);
        d.setLongInfDir(-46.25);
        caixas.aoAbrir([](QDialog* j) {
            QTest::mouseClick(j->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(d.getLatSupEsq(), -23.1234567);
        QCOMPARE(d.getLongInfDir(), -46.25);
    }

    // A stored area opened as the map opens it: a size left as shown keeps the corners of
    // its side (moved with the centre), a changed one gives them from the box.
    void ladoIntocado_data()
    {
        QTest::addColumn<int>("altura");            // 0: left alone
        QTest::addColumn<int>("largura");           // 0: left alone
        QTest::addColumn<QString>("longSegundo");   // null: left alone
        QTest::newRow("altura") << 5000 << 0 << QString();
        QTest::newRow("largura") << 0 << 4000 << QString();
        QTest::newRow("centro") << 0 << 0 << QStringLiteral("0.00");
    }

    void ladoIntocado()
    {
        QFETCH(int, altura);
        QFETCH(int, largura);
        QFETCH(QString, longSegundo);
        const double lat1 = -23.1234567, lon1 = -46.3123456, lat2 = -23.1434567, lon2 = -46.2923456;
        frmAreaYmr d(nullptr, &conf);
        auto cantos = [&] {
            d.setLatSupEsq(lat1);
            d.setLatInfDir(lat2);
            d.setLongSupEsq(lon1);
            d.setLongInfDir(lon2);
        };
        cantos();
        d.setAltura(2225);
        d.setLargura(2048);
        d.setLatCentralGrau(QStringLiteral("-23"));
        d.setLatCentralMinuto(QStringLiteral("8"));
        d.setLatCentralSegundo(QStringLiteral("0.44"));
        d.setLongCentralGrau(QStringLiteral("-46"));
        d.setLongCentralMinuto(QStringLiteral("18"));
        d.setLongCentralSegundo(QStringLiteral("8.44"));
        cantos();
        if (altura)
            campo<QSpinBox>(&d, "spbAltura")->setValue(altura);
        if (largura)
            campo<QSpinBox>(&d, "spbLargura")->setValue(largura);
        if (!longSegundo.isNull())
            campo<QLineEdit>(&d, "ledtLongCentralSegundo")->setText(longSegundo);
        const double metrosGrau = 111212.37993707867;
        if (altura) {
            // Around the stored corners' own centre.
            QVERIFY(std::fabs((d.getLatSupEsq() - d.getLatInfDir()) * metrosGrau - altura) < 1e-6);
            QVERIFY(std::fabs((d.getLatSupEsq() + d.getLatInfDir()) / 2 - (lat1 + lat2) / 2) < 1e-12);
        } else {
            QCOMPARE(d.getLatSupEsq(), lat1);
            QCOMPARE(d.getLatInfDir(), lat2);
        }
        if (largura) {
            const double medida = graphicsViewMapa::distanciaEntrePontos(d.getLatSupEsq(), d.getLongSupEsq(),
                                                                         d.getLatSupEsq(), d.getLongInfDir());
            QVERIFY2(std::fabs(medida - largura) < 1e-3, qPrintable(QString::number(medida, 'f', 4)));
            QVERIFY(std::fabs((d.getLongSupEsq() + d.getLongInfDir()) / 2 - (lon1 + lon2) / 2) < 1e-12);
        } else if (longSegundo.isNull()) {
            QCOMPARE(d.getLongSupEsq(), lon1);
            QCOMPARE(d.getLongInfDir(), lon2);
        } else {
            // The centre 8.44 seconds east: the stored extent, moved with it.
            QVERIFY(std::fabs(d.getLongSupEsq() - (lon1 + 8.44 / 3600)) < 1e-6);
            QVERIFY(std::fabs((d.getLongInfDir() - d.getLongSupEsq()) - (lon2 - lon1)) < 1e-9);
        }
    }
};

QTEST_MAIN(tst_frmareaymr)
#include "tst_frmareaymr.moc"
