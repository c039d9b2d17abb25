// The monitor model's cells: held in their rows, lent again when rows go, row colours.
#include <QAbstractItemModelTester>
#include <QDate>
#include <QRandomGenerator>
#include <QTableView>
#include <QtTest>

#include "monitor/cabecalholinhas.h"
#include "monitor/modelomonitor.h"

class tst_modelomonitor : public QObject
{
    Q_OBJECT

    static QStringList titulos(int n)
    {
        QStringList t;
        for (int c = 0; c < n; ++c)
            t << QStringLiteral("C%1").arg(c);
        return t;
    }

    // What a search of a row sees happen to it before the next one.
    enum AcaoBusca { ESCREVER, ESCREVER_NUMERO, SUBSTITUIR, ADIAR, REFAZER_LINHA, OUTRO_TEXTO };

private slots:
    void celulasComoItens()
    {
        modeloMonitor m;
        m.setTitulos(titulos(4));
        m.setTotal(2);
        QVERIFY(!m.item(0, 1));
        QVERIFY(!m.item(5, 1));
        QVERIFY(!m.celula(0, 4));
        CelulaMonitor* c = m.celula(0, 1);
        QCOMPARE(m.item(0, 1), c);
        QCOMPARE(modeloMonitor::colunaDaCelula(c), 1);
        QVERIFY(!m.index(0, 1).data().isValid());
        QVERIFY(c->textoIgual(QString()) && c->textoIgual(QStringLiteral("")) && !c->textoIgual(QStringLiteral("a")));
        c->setData(Qt::EditRole, QStringLiteral("abc"));
        QCOMPARE(c->text(), QStringLiteral("abc"));
        QVERIFY(c->textoIgual(QStringLiteral("abc")) && !c->textoIgual(QStringLiteral("ab")));
        c->setData(Qt::DisplayRole, 12);
        QVERIFY(c->textoIgual(QStringLiteral("12")));
        c->setData(Qt::DisplayRole, QStringLiteral("abc"));
        QCOMPARE(m.index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("abc"));
        c->setData(Qt::UserRole, 7);
        c->setData(Qt::UserRole + 1, 9);
        c->setToolTip(QStringLiteral("dica"));
        c->setData(Qt::UserRole + 1, 10);
        QCOMPARE(c->data(Qt::UserRole).toInt(), 7);
        QCOMPARE(c->data(Qt::UserRole + 1).toInt(), 10);
        QCOMPARE(m.index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("dica"));
        // Contents copied in; the cell keeps its place and column.
        CelulaMonitor nova(QStringLiteral("xyz"));
        nova.setData(Qt::UserRole, 3);
        m.setItem(1, 2, nova);
        QCOMPARE(m.item(1, 2)->text(), QStringLiteral("xyz"));
        QCOMPARE(m.item(1, 2)->data(Qt::UserRole).toInt(), 3);
        QCOMPARE(m.item(1, 2)->coluna(), 2);
    }

    void fundoDaLinha()
    {
        modeloMonitor m;
        m.setTitulos(titulos(3));
        m.setTotal(1);
        m.celula(0, 0)->setText(QStringLiteral("a"));
        m.celula(0, 1)->setBackground(QBrush(Qt::blue));
        const QBrush vermelho(Qt::red, Qt::SolidPattern);
        QCOMPARE(m.item(0, 1)->background(), QBrush(Qt::blue));
        m.setFundoLinha(0, vermelho);
        // Every present cell answers the row's colour, its own one dropped; an absent cell none.
        QCOMPARE(m.item(0, 0)->background(), vermelho);
        QCOMPARE(m.item(0, 1)->background(), vermelho);
        QCOMPARE(qvariant_cast<QBrush>(m.index(0, 0).data(Qt::BackgroundRole)), vermelho);
        QVERIFY(!m.index(0, 2).data(Qt::BackgroundRole).isValid());
        m.celula(0, 2)->setBackground(QBrush(Qt::green));
        QCOMPARE(m.item(0, 2)->background(), QBrush(Qt::green));
        m.setFundoLinha(0, QBrush());
        QCOMPARE(m.item(0, 2)->background(), QBrush());
        QVERIFY(!m.index(0, 0).data(Qt::BackgroundRole).isValid());
    }

    // Rows removed give their cells back empty, across more than one block of rows.
    void linhasReaproveitadasVazias()
    {
        modeloMonitor m;
        m.setTitulos(titulos(3));
        m.setTotal(150);
        for (int r = 0; r < 150; ++r) {
            m.celula(r, 0)->setText(QString::number(r));
            m.celula(r, 2)->setIcon(QIcon(QStringLiteral(":/main/imagens/video.png")));
            m.celula(r, 1)->setBackground(QBrush(Qt::red));
        }
        m.setFundoLinha(3, QBrush(Qt::yellow));
        for (int r = 149; r >= 10; --r)
            m.removerLinha(r);
        m.setTotal(200);
        QCOMPARE(m.total(), 200);
        for (int r = 10; r < 200; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY2(!m.item(r, c), qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        QCOMPARE(m.item(9, 0)->text(), QStringLiteral("9"));
        QCOMPARE(m.item(3, 0)->background(), QBrush(Qt::yellow));
        m.celula(150, 1)->setText(QStringLiteral("n"));
        QVERIFY(!m.index(150, 1).data(Qt::BackgroundRole).isValid());
        QVERIFY(!m.index(150, 1).data(Qt::DecorationRole).isValid());
        m.limpar();
        QCOMPARE(m.total(), 0);
        m.setTotal(1);
        QVERIFY(!m.item(0, 0));
    }

    // Every cell of rows over several blocks keeps its own contents, also after rows of
    // the middle of the order are removed and their places lent to new rows.
    void celulasDeCadaLinhaEColuna()
    {
        modeloMonitor m;
        m.setTitulos(titulos(5));
        m.setTotal(140);
        auto texto = [](int r, int c) { return QStringLiteral("%1/%2").arg(r).arg(c); };
        for (int r = 0; r < 140; ++r)
            for (int c = 0; c < 5; ++c)
                if ((r + c) % 3 != 0)
                    m.celula(r, c)->setText(texto(r, c));
        for (int r = 100; r >= 40; r -= 2)
            m.removerLinha(r);
        m.setTotal(m.total() + 31);
        QStringList erros;
        for (int r = 0; r < m.total(); ++r) {
            // Row r stands for the original row o; the last 31 rows are new.
            const int o = r >= 109 ? -1 : (r < 40 ? r : (r < 70 ? 41 + 2 * (r - 40) : r + 31));
            for (int c = 0; c < 5; ++c) {
                const CelulaMonitor* i = m.item(r, c);
                const bool esperada = o >= 0 && (o + c) % 3 != 0;
                if (esperada != (i != nullptr) || (i && i->text() != texto(o, c)))
                    erros << QStringLiteral("%1,%2").arg(r).arg(c);
            }
        }
        QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 10).join(QLatin1Char(' '))));
    }

    // Texts written to a row's columns: an empty text leaves a cell nothing was written to
    // present and unbuilt, one that held a text is emptied; other texts are written.
    void escreverTextos()
    {
        modeloMonitor m;
        m.setTitulos(titulos(4));
        m.setTotal(2);
        m.celula(1, 1)->setText(QStringLiteral("antes"));
        const int colunas[4] = {0, 1, 2, 7};
        const QString textos[4] = {QString(), QString(), QStringLiteral("novo"), QStringLiteral("fora")};
        m.escreverTextos(1, colunas, textos, 4);
        m.escreverTextos(5, colunas, textos, 4);
        QVERIFY(!m.celulaEscrita(1, 0));
        QVERIFY(m.item(1, 0) && m.item(1, 0)->text().isEmpty());
        QVERIFY(m.celulaEscrita(1, 1) && m.celulaEscrita(1, 1)->text().isEmpty());
        QCOMPARE(m.item(1, 2)->text(), QStringLiteral("novo"));
        QVERIFY(!m.item(1, 3) && !m.item(0, 0));
        const QBrush azul(Qt::blue, Qt::SolidPattern);
        m.setFundoLinha(1, azul);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(qvariant_cast<QBrush>(m.index(1, c).data(Qt::BackgroundRole)), azul);
    }

    // A table of many columns keeps every cell of rows over several blocks apart.
    void celulasDeMuitasColunas()
    {
        modeloMonitor m;
        const int colunas = 1100;
        m.setTitulos(titulos(colunas));
        m.setTotal(80);
        for (int r = 0; r < 80; ++r)
            for (int c = 0; c < colunas; ++c)
                if (c != r)
                    m.celula(r, c)->setData(Qt::DisplayRole, r * colunas + c);
        QStringList erros;
        for (int r = 0; r < 80; ++r)
            for (int c = 0; c < colunas; ++c) {
                const CelulaMonitor* i = m.celulaEscrita(r, c);
                if ((c != r) != (i != nullptr) || (i && i->data(Qt::DisplayRole).toInt() != r * colunas + c))
                    erros << QStringLiteral("%1,%2").arg(r).arg(c);
            }
        QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 10).join(QLatin1Char(' '))));
    }

    // A deferred row's writer runs once, at the first read or write of one of its columns
    // (cells, view data, a sort by it), with the row's index at that moment; other
    // columns, a dropped writer and a removed row never run it; a later deferral replaces
    // an earlier one.
    void linhaAdiada()
    {
        modeloMonitor m;
        m.setTitulos(titulos(4));
        m.setTotal(3);
        for (int r = 0; r < 3; ++r)
            m.celula(r, 0)->setText(QString::number(2 - r));
        QStringList escritas;
        auto escritor = [&m, &escritas](const QString& nome) {
            return [&m, &escritas, nome](int linha) {
                escritas << QStringLiteral("%1@%2").arg(nome).arg(linha);
                m.celula(linha, 2)->setText(nome);
                m.celula(linha, 3)->setText(nome + nome);
            };
        };
        const uint64_t colunas = (1U << 2) | (1U << 3);
        m.adiar(0, colunas, escritor(QStringLiteral("a")));
        m.adiar(1, colunas, escritor(QStringLiteral("x")));
        m.adiar(1, colunas, escritor(QStringLiteral("b")));
        m.adiar(2, colunas, escritor(QStringLiteral("c")));
        QVERIFY(m.adiada(0) && m.adiada(1) && m.adiada(2) && !m.adiada(3));
        // Other columns read and written: nothing runs.
        QCOMPARE(m.item(0, 0)->text(), QStringLiteral("2"));
        m.celula(1, 1)->setText(QStringLiteral("x"));
        QVERIFY(!m.index(2, 1).data().isValid());
        QVERIFY(escritas.isEmpty());
        // A read of the column: the writer runs first, once.
        QCOMPARE(m.item(0, 3)->text(), QStringLiteral("aa"));
        QCOMPARE(m.item(0, 2)->text(), QStringLiteral("a"));
        QCOMPARE(escritas, QStringList{"a@0"});
        QVERIFY(!m.adiada(0));
        // Sorting by column 0 moves the rows without running them; by column 2 runs them
        // where they stand then.
        m.ordenar(0, Qt::AscendingOrder);
        QCOMPARE(m.item(0, 0)->text(), QStringLiteral("0"));
        QCOMPARE(escritas, QStringList{"a@0"});
        m.ordenar(2, Qt::AscendingOrder);
        QCOMPARE(escritas, (QStringList{"a@0", "c@0", "b@1"}));
        QCOMPARE(m.item(1, 3)->text(), QStringLiteral("bb"));
        QVERIFY(!m.adiada(0) && !m.adiada(1) && !m.adiada(2));
        // The view's data of the column runs a deferred row too; a removed row never runs.
        m.setTotal(6);
        m.adiar(3, colunas, escritor(QStringLiteral("d")));
        m.adiar(4, colunas, escritor(QStringLiteral("e")));
        m.adiar(5, colunas, escritor(QStringLiteral("f")));
        m.descartarAdiamento(5);
        QVERIFY(!m.adiada(5));
        QVERIFY(!m.item(5, 2));
        QCOMPARE(m.index(3, 2).data().toString(), QStringLiteral("d"));
        m.removerLinha(4);
        m.setTotal(6);
        QVERIFY(!m.item(4, 2));
        QCOMPARE(escritas, (QStringList{"a@0", "c@0", "b@1", "d@3"}));
    }

    // A row read by its index, then the order changed: the same index reads the row now
    // standing there.
    void linhaPorIndiceAposMudanca_data()
    {
        QTest::addColumn<int>("mudanca");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("linha inserida antes") << 0 << QString();
        QTest::newRow("linha removida") << 1 << QStringLiteral("b");
        QTest::newRow("linha reposicionada") << 2 << QStringLiteral("b");
        QTest::newRow("tabela ordenada") << 3 << QStringLiteral("c");
        QTest::newRow("tabela refeita") << 4 << QString();
    }
    void linhaPorIndiceAposMudanca()
    {
        QFETCH(int, mudanca);
        QFETCH(QString, esperado);
        modeloMonitor m;
        m.setTitulos(titulos(2));
        m.setTotal(3);
        const QStringList textos{"a", "b", "c"};
        for (int r = 0; r < 3; ++r)
            m.celula(r, 0)->setText(textos.at(r));
        QCOMPARE(m.item(0, 0)->text(), QStringLiteral("a"));
        switch (mudanca) {
        case 0:
            m.inserirLinha(0);
            break;
        case 1:
            m.removerLinha(0);
            break;
        case 2:
            m.celula(0, 0)->setText(QStringLiteral("z"));
            QCOMPARE(m.item(0, 0)->text(), QStringLiteral("z"));
            QCOMPARE(m.reposicionar(0, 0, Qt::AscendingOrder), 2);
            break;
        case 3:
            m.ordenar(0, Qt::DescendingOrder);
            break;
        case 4:
            m.setTitulos(titulos(2));
            m.setTotal(3);
            break;
        }
        const CelulaMonitor* c = m.item(0, 0);
        QCOMPARE(c ? c->text() : QString(), esperado);
    }

    // A search after the row's cells were searched once and then changed: whether the row
    // holds the text (case aside) as a read of its cells finds it.
    void linhaContemAposEscrita_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<int>("acao");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("procurado");
        QTest::addColumn<bool>("contem");
        const QStringList curitiba{"PLC1", "", "Curitiba", "Rua A"};
        const QStringList santos{"PLC1", "", "Santos", "Rua A"};
        const QStringList duas{"PLC1", "Praia de Santos", "Santos", "Rua A"};
        QTest::newRow("escrita passa a conter") << curitiba << int(ESCREVER) << 2 << "SANTOS" << "santos" << true;
        QTest::newRow("escrita deixa de conter") << santos << int(ESCREVER) << 2 << "Curitiba" << "santos" << false;
        QTest::newRow("escrita igual") << santos << int(ESCREVER) << 2 << "Santos" << "santos" << true;
        QTest::newRow("celula nao escrita ainda contem") << duas << int(ESCREVER) << 2 << "Curitiba" << "santos"
                                                         << true;
        QTest::newRow("celula nova contem") << curitiba << int(ESCREVER) << 1 << "santos" << "santos" << true;
        QTest::newRow("outra coluna escrita") << santos << int(ESCREVER) << 3 << "Rua B" << "santos" << true;
        QTest::newRow("numero passa a conter") << curitiba << int(ESCREVER_NUMERO) << 3 << "120" << "12" << true;
        QTest::newRow("numero deixa de conter") << QStringList{"PLC1", "", "", "12"} << int(ESCREVER_NUMERO) << 3
                                                << "99" << "12" << false;
        QTest::newRow("celula substituida contem") << curitiba << int(SUBSTITUIR) << 2 << "Santos" << "santos"
                                                   << true;
        QTest::newRow("celula substituida nao contem") << santos << int(SUBSTITUIR) << 2 << "Curitiba" << "santos"
                                                       << false;
        QTest::newRow("escrita adiada contem") << curitiba << int(ADIAR) << 2 << "Santos" << "santos" << true;
        QTest::newRow("escrita adiada nao contem") << santos << int(ADIAR) << 2 << "Curitiba" << "santos" << false;
        QTest::newRow("linha refeita") << santos << int(REFAZER_LINHA) << 0 << "" << "santos" << false;
        QTest::newRow("outro texto contido") << santos << int(OUTRO_TEXTO) << 0 << "" << "rua" << true;
        QTest::newRow("outro texto nao contido") << santos << int(OUTRO_TEXTO) << 0 << "" << "curitiba" << false;
    }

    void linhaContemAposEscrita()
    {
        QFETCH(QStringList, antes);
        QFETCH(int, acao);
        QFETCH(int, coluna);
        QFETCH(QString, valor);
        QFETCH(QString, procurado);
        QFETCH(bool, contem);
        modeloMonitor m;
        m.setTitulos(titulos(antes.size()));
        m.setTotal(2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < antes.size(); ++c)
                if (!antes.at(c).isEmpty())
                    m.celula(r, c)->setText(antes.at(c));
        const auto porItens = [&m](int r, const QString& texto) {
            for (int c = 0; c < m.colunas(); ++c)
                if (m.item(r, c) && m.item(r, c)->text().contains(texto, Qt::CaseInsensitive))
                    return true;
            return false;
        };
        // Both rows searched, the second one untouched after.
        const bool antesContem = porItens(0, QStringLiteral("santos"));
        QCOMPARE(m.linhaContem(0, QStringLiteral("santos")), antesContem);
        QCOMPARE(m.linhaContem(1, QStringLiteral("santos")), antesContem);
        switch (acao) {
        case ESCREVER:
            m.celula(0, coluna)->setText(valor);
            break;
        case ESCREVER_NUMERO:
            m.celula(0, coluna)->setData(Qt::DisplayRole, valor.toInt());
            break;
        case SUBSTITUIR:
            m.setItem(0, coluna, CelulaMonitor(valor));
            break;
        case ADIAR:
            m.adiar(0, uint64_t(1) << coluna, [&m, coluna, valor](int linha) { m.celula(linha, coluna)->setText(valor); });
            break;
        case REFAZER_LINHA:
            m.removerLinha(0);
            m.inserirLinha(0);
            break;
        }
        QCOMPARE(m.linhaContem(0, procurado), contem);
        QVERIFY(!m.adiada(0));
        QCOMPARE(porItens(0, procurado), contem);
        QCOMPARE(m.linhaContem(1, QStringLiteral("santos")), antesContem);
        QCOMPARE(m.linhaContem(1, procurado), porItens(1, procurado));
        QCOMPARE(m.linhaContem(0, procurado), contem);
    }

    // A cell made present and empty (alone or with others of its row) reads as an empty
    // built cell: an item, no text, the row's background, after texts (before them in
    // descending order) and before rows without it. Marking a cell that holds a text
    // leaves it; a removed row's place comes back without it.
    void celulaVazia_data()
    {
        QTest::addColumn<int>("estado");
        QTest::addColumn<bool>("presente");
        QTest::addColumn<int>("lugarAsc");
        QTest::addColumn<int>("lugarDesc");
        QTest::newRow("ausente") << 0 << false << 3 << 3;
        QTest::newRow("vazia") << 1 << true << 2 << 0;
        QTest::newRow("feita sem texto") << 2 << true << 2 << 0;
        QTest::newRow("texto marcado vazio") << 3 << true << 1 << 1;
        QTest::newRow("vazias de uma linha") << 4 << true << 2 << 0;
    }

    void celulaVazia()
    {
        QFETCH(int, estado);
        QFETCH(bool, presente);
        QFETCH(int, lugarAsc);
        QFETCH(int, lugarDesc);
        modeloMonitor m;
        m.setTitulos(titulos(3));
        m.setTotal(4);
        m.celula(0, 1)->setText(QStringLiteral("a"));
        m.celula(1, 1)->setText(QStringLiteral("c"));
        m.celula(3, 0)->setText(QStringLiteral("caso"));
        if (estado == 1)
            m.celulaVazia(3, 1);
        if (estado == 2)
            m.celula(3, 1);
        if (estado == 3) {
            m.celula(3, 1)->setText(QStringLiteral("b"));
            m.celulaVazia(3, 1);
        }
        if (estado == 4) {
            // Columns outside the table are passed over.
            const int colunas[3] = {-1, 1, 3};
            m.celulasVazias(3, colunas, 3);
        }
        const bool escrita = estado == 2 || estado == 3;
        // Only a cell something was written to counts as written; reading the view's data
        // builds nothing.
        QCOMPARE(m.celulaEscrita(3, 1) != nullptr, escrita);
        const QBrush vermelho(Qt::red, Qt::SolidPattern);
        m.setFundoLinha(3, vermelho);
        QCOMPARE(m.index(3, 1).data(Qt::BackgroundRole).isValid(), presente);
        QCOMPARE(m.celulaEscrita(3, 1) != nullptr, escrita);
        if (presente)
            QCOMPARE(qvariant_cast<QBrush>(m.index(3, 1).data(Qt::BackgroundRole)), vermelho);
        QCOMPARE(m.index(3, 1).data().toString(), estado == 3 ? QStringLiteral("b") : QString());
        QVERIFY(!m.index(3, 2).data(Qt::BackgroundRole).isValid());

        const auto lugarDoCaso = [&m] {
            for (int r = 0; r < m.total(); ++r)
                if (m.item(r, 0) && m.item(r, 0)->text() == QLatin1String("caso"))
                    return r;
            return -1;
        };
        m.ordenar(1, Qt::AscendingOrder);
        QCOMPARE(lugarDoCaso(), lugarAsc);
        m.ordenar(1, Qt::DescendingOrder);
        QCOMPARE(lugarDoCaso(), lugarDesc);
        const int r = lugarDoCaso();
        QCOMPARE(m.item(r, 1) != nullptr, presente);
        if (presente) {
            QCOMPARE(m.item(r, 1)->coluna(), 1);
            QCOMPARE(m.item(r, 1)->background(), vermelho);
        }
        m.removerLinha(r);
        m.setTotal(4);
        QVERIFY(!m.item(3, 1) && !m.item(3, 0));
        QVERIFY(!m.index(3, 1).data(Qt::BackgroundRole).isValid());
    }

    void ordemDosValores_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("menor");
        QTest::newRow("texto") << QVariant(QStringLiteral("10")) << QVariant(QStringLiteral("9")) << true;
        QTest::newRow("maiusculas antes") << QVariant(QStringLiteral("Z")) << QVariant(QStringLiteral("a")) << true;
        QTest::newRow("inteiro") << QVariant(10) << QVariant(9) << false;
        QTest::newRow("real") << QVariant(1.5) << QVariant(2.25) << true;
        QTest::newRow("data") << QVariant(QDate(2024, 1, 2)) << QVariant(QDate(2023, 12, 31)) << false;
        QTest::newRow("sem valor depois") << QVariant() << QVariant(QStringLiteral("a")) << false;
        QTest::newRow("valor antes de nenhum") << QVariant(QStringLiteral("a")) << QVariant() << true;
    }

    void ordemDosValores()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, menor);
        CelulaMonitor x, y;
        x.setData(Qt::DisplayRole, a);
        y.setData(Qt::DisplayRole, b);
        QCOMPARE(x < y, menor);
    }

    // A sort on a column of numbers orders by value, rows without the cell last.
    void ordenarNumeros()
    {
        modeloMonitor m;
        m.setTitulos(titulos(2));
        m.setTotal(4);
        const int valores[] = {10, 2, -1, 33};
        for (int r = 0; r < 3; ++r)
            m.celula(r, 1)->setData(Qt::DisplayRole, valores[r]);
        m.celula(3, 0)->setText(QStringLiteral("sem"));
        m.ordenar(1, Qt::AscendingOrder);
        QCOMPARE(m.item(0, 1)->data(Qt::DisplayRole).toInt(), -1);
        QCOMPARE(m.item(1, 1)->data(Qt::DisplayRole).toInt(), 2);
        QCOMPARE(m.item(2, 1)->data(Qt::DisplayRole).toInt(), 10);
        QVERIFY(!m.item(3, 1));
        m.ordenar(1, Qt::DescendingOrder);
        QCOMPARE(m.item(0, 1)->data(Qt::DisplayRole).toInt(), 10);
        QVERIFY(!m.item(3, 1));
    }

    // Rows inserted, removed, hidden, shown and moved to their sorted places one by one and
    // in batches, over many stretches of the order, in a view whose rows are all alike or
    // one of them resized: indexes, shown rows, the view's rows and header and a kept index
    // on a row always agree with the order.
    void ordemEmTrechos_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("redimensionada");
        QTest::addColumn<quint32>("semente");
        QTest::newRow("poucas") << 40 << false << 1u;
        QTest::newRow("muitos trechos") << 500 << false << 2u;
        QTest::newRow("muitos trechos, linha redimensionada") << 500 << true << 3u;
    }

    void ordemEmTrechos()
    {
        QFETCH(int, linhas);
        QFETCH(bool, redimensionada);
        QFETCH(quint32, semente);
        modeloMonitor m;
        m.setTitulos(titulos(2));
        QAbstractItemModelTester verificador(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QTableView vista;
        auto* cabecalho = new cabecalhoLinhas;
        vista.setVerticalHeader(cabecalho);
        vista.setModel(&m);
        m.setLinhasIguaisNaVista([cabecalho] { return cabecalho->secoesIguais(); });
        QRandomGenerator rnd(semente);
        int proximo = 0;
        const auto escrever = [&m, &rnd](int r, int id) {
            m.celula(r, 1)->setText(QString::number(id));
            m.celula(r, 0)->setData(Qt::DisplayRole, int(rnd.bounded(50)));
        };
        m.iniciarLote();
        for (; proximo < linhas; ++proximo) {
            m.inserirLinha(proximo);
            escrever(proximo, proximo);
        }
        m.terminarLote();
        m.ordenar(0, Qt::AscendingOrder);
        if (redimensionada)
            cabecalho->resizeSection(3, cabecalho->defaultSectionSize() + 9);
        QCOMPARE(cabecalho->secoesIguais(), !redimensionada);

        QString idGuardado;
        QPersistentModelIndex guardado;
        const auto conferir = [&]() -> bool {
            int visiveis = 0;
            for (int r = 0; r < m.total(); ++r) {
                LinhaMonitor* l = m.linhaEm(r);
                if (!l || m.posicao(l) != r)
                    return false;
                if (r > 0 && m.item(r - 1, 0)->data(Qt::DisplayRole).toInt() > m.item(r, 0)->data(Qt::DisplayRole).toInt())
                    return false;
                const int v = m.linhaVisivel(r);
                if (m.oculta(r) ? v != -1 : v != visiveis++)
                    return false;
                if (v >= 0 && (m.linhaDaVisivel(v) != r || m.index(v, 1).data().toString() != m.item(r, 1)->text()))
                    return false;
            }
            if (m.rowCount() != visiveis || vista.verticalHeader()->count() != visiveis)
                return false;
            // The kept index stands on its row while the row is shown.
            if (guardado.isValid() && guardado.data().toString() != idGuardado)
                return false;
            return true;
        };
        const auto passo = [&](int tipo) {
            const int r = int(rnd.bounded(qMax(m.total(), 1)));
            if (tipo < 5 && m.total() > 0) {
                m.celula(r, 0)->setData(Qt::DisplayRole, int(rnd.bounded(50)));
                const int para = m.reposicionar(r, 0, Qt::AscendingOrder);
                QVERIFY(para >= 0 && para < m.total());
            } else if (tipo < 7 && m.total() > 0) {
                m.setOculta(r, !m.oculta(r));
            } else if (tipo < 8) {
                m.inserirLinha(r);
                escrever(r, proximo++);
                m.reposicionar(r, 0, Qt::AscendingOrder);
            } else if (m.total() > 1) {
                m.removerLinha(r);
            }
        };
        for (int k = 0; k < 800; ++k) {
            if (!guardado.isValid() && m.rowCount() > 0) {
                guardado = m.index(int(rnd.bounded(m.rowCount())), 1);
                idGuardado = guardado.data().toString();
            }
            if (k % 100 == 99) {
                m.iniciarLote();
                for (int j = 0; j < 30; ++j)
                    passo(int(rnd.bounded(9)));
                m.terminarLote();
            } else {
                passo(int(rnd.bounded(9)));
            }
            if (k % 10 == 9)
                QVERIFY2(conferir(), qPrintable(QStringLiteral("step %1").arg(k)));
        }
        // Many rows at one place, then most rows gone: stretches split and laid out anew.
        for (int k = 0; k < 400; ++k) {
            m.inserirLinha(0);
            escrever(0, proximo++);
            m.reposicionar(0, 0, Qt::AscendingOrder);
        }
        QVERIFY(conferir());
        while (m.total() > 20)
            m.removerLinha(int(rnd.bounded(m.total())));
        QVERIFY(conferir());
        QCOMPARE(cabecalho->secoesIguais(), !redimensionada);
        // The resized row keeps its height wherever rows came and went, unless it went itself.
        const int iguais = cabecalho->count() * cabecalho->defaultSectionSize();
        if (redimensionada)
            QVERIFY(cabecalho->length() == iguais || cabecalho->length() == iguais + 9);
        else
            QCOMPARE(cabecalho->length(), iguais);
    }
};

QTEST_MAIN(tst_modelomonitor)
#include "tst_modelomonitor.moc"
