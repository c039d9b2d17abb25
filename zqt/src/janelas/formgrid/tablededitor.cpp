#include "tablededitor.h"

#include "core/logger.h"
#include "formtext.h"

#include <QAction>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

const int linhas = FormText::lines;
const int colunas = FormText::columns;

QBrush redBrush()
{
    return QBrush(Qt::red);
}

QString cellText(char c)
{
    if (c == '\0')
        return QString();
    return QString(QChar(static_cast<uchar>(c)));
}

enum class Passo { Nenhum, Direita, Esquerda, Cima, Baixo, Remover };

} // namespace

TabledEditor::TabledEditor(QWidget* parent)
    : QTableWidget(parent)
{
    setRowCount(linhas);
    setColumnCount(colunas);
    for (QHeaderView* h : { horizontalHeader(), verticalHeader() }) {
        h->hide();
        h->setMinimumSectionSize(18);
        h->setDefaultSectionSize(18);
    }
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);

    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < colunas; ++c) {
            auto* cell = new QTableWidgetItem(QString());
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
            setItem(r, c, cell);
        }
    }
    setCurrentCell(0, 0);
    evenBackground = item(0, 0)->background();
    oddBackground = item(1, 0)->background();

    Logger::instance()->log(QStringLiteral("Constructor"), this);
    connect(this, &QTableWidget::currentCellChanged, this, &TabledEditor::on_selected_cell_changed);
}

TabledEditor::~TabledEditor()
{
    qDeleteAll(commands);
    qDeleteAll(options);
}

QString TabledEditor::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

void TabledEditor::addCommand(const QByteArray& menuText, const QByteArray& markup, bool fixedWidth, int defaultWidth)
{
    auto* cmd = new FieldCommand;
    cmd->menuText = menuText;
    cmd->markup = markup;
    cmd->fixedWidth = fixedWidth;
    cmd->defaultWidth = defaultWidth;
    delete commands.value(menuText, nullptr);
    commands.insert(menuText, cmd);
}

void TabledEditor::buildMenu()
{
    for (auto it = commands.constBegin(); it != commands.constEnd(); ++it) {
        QAction* acao = menu.addAction(QString::fromUtf8(it.key()));
        acao->setData(it.key());
        connect(acao, &QAction::triggered, this, &TabledEditor::insertOption);
    }
    if (menu.isEmpty())
        return;
    menu.addSeparator();
    connect(menu.addAction(tr("Obrigatório")), &QAction::triggered, this, &TabledEditor::makeOptionObrigatory);
    connect(menu.addAction(tr("Opcional")), &QAction::triggered, this, &TabledEditor::makeOptionNotObrigatory);
}

void TabledEditor::setAnchorWidget(QWidget* widget)
{
    anchor = widget;
}

bool TabledEditor::isFieldCell(int line, int column) const
{
    const QTableWidgetItem* cell = item(line, column);
    return cell && !(cell->flags() & Qt::ItemIsEditable);
}

void TabledEditor::setPlain(QTableWidgetItem* cell)
{
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    cell->setBackground(QBrush(highlightColor()));
    cell->setForeground(QBrush(Qt::black));
    cell->setText(QString());
}

void TabledEditor::loadText(const char* text, int length)
{
    if (!text || length <= 0)
        return;
    const int n = qMin(length, int(FormText::size));
    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < colunas; ++c) {
            const int i = r * colunas + c;
            if (i >= n)
                return;
            const char ch = text[i];
            if (ch == '[') {
                QByteArray run(1, '[');
                for (int j = c + 1; j < colunas && r * colunas + j < n; ++j) {
                    run += text[r * colunas + j];
                    if (text[r * colunas + j] == ']')
                        break;
                }
                Logger::instance()->log(QStringLiteral("iRow:%1 iCol:%2 { %3 }")
                                            .arg(r)
                                            .arg(c)
                                            .arg(QString::fromLatin1(run)),
                                        this);
                writeOption(r, c, run, true);
                c += run.size() - 1;
                continue;
            }
            QTableWidgetItem* cell = item(r, c);
            if (isForbiddenByte(static_cast<unsigned char>(ch)))
                cell->setBackground(redBrush());
            cell->setText(cellText(ch));
        }
    }
}

void TabledEditor::readText(char* buffer, int length) const
{
    if (!buffer || length <= 0)
        return;
    const int n = qMin(length, int(FormText::size));
    int ultimo = -1;
    for (int i = 0; i < n; ++i) {
        const QString t = item(i / colunas, i % colunas)->text();
        char b = 0;
        if (!t.isEmpty()) {
            const ushort u = t.at(0).unicode();
            b = u <= 0xFF ? static_cast<char>(u) : '?';
        }
        buffer[i] = b;
        if (b != 0)
            ultimo = i;
    }
    for (int i = 0; i < ultimo; ++i) {
        if (buffer[i] == 0)
            buffer[i] = ' ';
    }
}

void TabledEditor::getOptions(char* buffer, int size) const
{
    if (!buffer || 6 * options.size() > size)
        return;
    int p = 0;
    for (const FieldOption* o : options) {
        buffer[p] = 0;
        buffer[p + 1] = 0;
        buffer[p + 2] = static_cast<char>(o->line);
        buffer[p + 3] = static_cast<char>(o->column);
        buffer[p + 4] = static_cast<char>(o->width & 0xFF);
        buffer[p + 5] = static_cast<char>((o->width >> 8) & 0xFF);
        p += 6;
    }
}

int TabledEditor::findOption(int line, int column) const
{
    for (int i = 0; i < options.size(); ++i) {
        const FieldOption* o = options.at(i);
        if (o->line == line && o->column <= column && column <= o->column + o->width)
            return i;
    }
    return -1;
}

namespace {

// The field holding the cell, else the one that ends just before it.
int fieldFor(const QList<FieldOption*>& options, int line, int column, int fallback)
{
    for (int i = 0; i < options.size(); ++i) {
        const FieldOption* o = options.at(i);
        if (o->line == line && o->column <= column && column < o->column + o->width)
            return i;
    }
    return fallback;
}

} // namespace

void TabledEditor::writeOption(int line, int column, const QByteArray& markup, bool lock)
{
    if (line < 0 || line >= linhas || column < 0 || column >= colunas)
        return;
    const int largura = qMin(int(markup.size()), colunas - column);
    auto* o = new FieldOption;
    o->line = line;
    o->column = column;
    o->width = largura;
    options.append(o);

    for (int i = 0; i < largura; ++i) {
        setCurrentCell(line, column + i);
        QTableWidgetItem* cell = item(line, column + i);
        const char ch = markup.at(i);
        if (isForbiddenByte(static_cast<unsigned char>(ch))) {
            cell->setForeground(QBrush(Qt::white));
            cell->setBackground(redBrush());
        } else {
            cell->setForeground(QBrush(Qt::red));
        }
        cell->setText(cellText(ch));
        if (lock)
            cell->setFlags(Qt::ItemIsEnabled);
    }
    if (column + largura < colunas) {
        pastEndLine = -1;
        setCurrentCell(line, column + largura);
    } else {
        pastEndLine = line;
        setCurrentCell(-1, -1);
    }
}

void TabledEditor::removeOption(int& line, int& column)
{
    const int indice = fieldFor(options, line, column, findOption(line, column));
    if (indice < 0)
        return;
    FieldOption* o = options.takeAt(indice);
    for (int i = 0; i < o->width; ++i) {
        if (QTableWidgetItem* cell = item(o->line, o->column + i))
            setPlain(cell);
    }
    emit optionRemoved(o->line, o->column, o->width);
    line = o->line;
    column = o->column;
    delete o;
}

void TabledEditor::setOptionCase(int index, bool upper)
{
    if (index < 0 || index >= options.size())
        return;
    const FieldOption* o = options.at(index);
    for (int i = 0; i < o->width; ++i) {
        QTableWidgetItem* cell = item(o->line, o->column + i);
        if (!cell)
            continue;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
        cell->setText(upper ? cell->text().toUpper() : cell->text().toLower());
        cell->setFlags(Qt::ItemIsEnabled);
    }
}

void TabledEditor::makeOptionObrigatory()
{
    ensureCurrentCell();
    const int r = currentRow();
    const int c = currentColumn();
    setOptionCase(fieldFor(options, r, c, findOption(r, c)), true);
}

void TabledEditor::makeOptionNotObrigatory()
{
    ensureCurrentCell();
    const int r = currentRow();
    const int c = currentColumn();
    setOptionCase(fieldFor(options, r, c, findOption(r, c)), false);
}

void TabledEditor::ensureCurrentCell()
{
    if (currentRow() >= 0 && currentColumn() >= 0)
        return;
    // Past the end of a line: go on at the first plain cell of the next line.
    int r = pastEndLine >= 0 ? pastEndLine + 1 : 0;
    for (int passo = 0; passo < FormText::size; ++passo) {
        r %= linhas;
        for (int c = 0; c < colunas; ++c) {
            if (!isFieldCell(r, c)) {
                pastEndLine = -1;
                setCurrentCell(r, c);
                return;
            }
        }
        ++r;
    }
}

void TabledEditor::insertOption()
{
    auto* acao = qobject_cast<QAction*>(sender());
    if (!acao)
        return;
    FieldCommand* cmd = commands.value(acao->data().toByteArray(), nullptr);
    if (!cmd)
        return;
    ensureCurrentCell();
    const int r = currentRow();
    const int c = currentColumn();
    if (r < 0 || c < 0)
        return;

    int largura = cmd->markup.size();
    if (!cmd->fixedWidth) {
        bool ok = false;
        largura = QInputDialog::getInt(this, tr("Tamanho do campo"),
                                       tr("Digite o tamanho do campo incluindo '[' e ']':"), cmd->defaultWidth, 3,
                                       colunas, 1, &ok);
        if (!ok)
            return;
        const char letra = cmd->markup.size() > 1 ? cmd->markup.at(1) : 'c';
        cmd->markup = QByteArray(1, '[') + QByteArray(largura - 2, letra) + QByteArray(1, ']');
    }

    if (c + largura > colunas) {
        QMessageBox::information(this, tr("Inserir comando"), tr("O tamanho do campo ultrapassa o fim da linha..."),
                                 QMessageBox::Ok);
        return;
    }
    for (const FieldOption* o : qAsConst(options)) {
        if (o->line == r && o->column < c + largura && c < o->column + o->width) {
            QMessageBox::information(this, tr("Inserir comando"),
                                     tr("Este campo não pode ser inserido nesta posição..."), QMessageBox::Ok);
            return;
        }
    }
    emit optionInserted(r, c, largura);
    writeOption(r, c, cmd->markup, true);
}

void TabledEditor::on_selected_cell_changed(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    if (currentRow < 0 || currentColumn < 0)
        return;
    const QBrush vermelho = redBrush();
    auto restaurar = [&](int r, int c) {
        QTableWidgetItem* cell = item(r, c);
        if (cell && cell->background() != vermelho)
            cell->setBackground(normalBackground(previousRow >= 0 ? previousRow : r));
    };
    if (previousRow >= 0 && previousRow < linhas) {
        for (int c = 0; c < colunas; ++c)
            restaurar(previousRow, c);
    }
    if (previousColumn >= 0 && previousColumn < colunas) {
        for (int r = 0; r < linhas; ++r)
            restaurar(r, previousColumn);
    }
    const QBrush destaque(highlightColor());
    auto destacar = [&](int r, int c) {
        QTableWidgetItem* cell = item(r, c);
        if (cell && cell->background() != vermelho)
            cell->setBackground(destaque);
    };
    for (int c = 0; c < colunas; ++c)
        destacar(currentRow, c);
    for (int r = 0; r < linhas; ++r)
        destacar(r, currentColumn);
    if (QTableWidgetItem* cell = item(currentRow, currentColumn))
        cell->setSelected(false);
    emit showInfo(currentRow + 1, currentColumn + 1);
}

void TabledEditor::keyPressEvent(QKeyEvent* event)
{
    const int k = event->key();
    if (k == Qt::Key_BracketLeft) {
        if (!commands.isEmpty()) {
            QWidget* base = anchor ? anchor.data() : parentWidget();
            QPoint p = base ? (base->isWindow() ? base->pos() : base->mapToGlobal(QPoint(0, 0))) : QPoint();
            p += QPoint(16 * qMax(0, currentColumn()), 16 * qMax(0, currentRow()));
            menu.popup(p);
        }
        return;
    }
    if (k == Qt::Key_BracketRight)
        return;

    // Shortcuts (Control, Alt, Meta) type nothing.
    const bool atalho = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool digitada = k >= 0x20 && k <= 0x7D && !atalho;
    switch (k) {
    case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Shift: case Qt::Key_CapsLock:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up:
    case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Return:
        break;
    default:
        if (!digitada)
            return;
    }

    ensureCurrentCell();
    const int r = currentRow();
    const int c = currentColumn();
    if (r < 0 || c < 0)
        return;
    int tr = r;
    int tc = c;
    Passo passo = Passo::Direita;
    bool limpar = false;

    switch (k) {
    case Qt::Key_Backspace: tc = c - 1; passo = Passo::Remover; limpar = true; break;
    case Qt::Key_Delete: passo = Passo::Remover; limpar = true; break;
    case Qt::Key_Shift: case Qt::Key_CapsLock: passo = Passo::Nenhum; break;
    case Qt::Key_Home: tc = 0; break;
    case Qt::Key_End: tc = colunas - 1; passo = Passo::Esquerda; break;
    case Qt::Key_Left: tc = c - 1; passo = Passo::Esquerda; break;
    case Qt::Key_Right: tc = c + 1; break;
    case Qt::Key_Up: tr = r - 1; passo = Passo::Cima; break;
    case Qt::Key_Down: tr = r + 1; passo = Passo::Baixo; break;
    case Qt::Key_PageUp: tr = 0; break;
    case Qt::Key_PageDown: tr = linhas - 1; break;
    case Qt::Key_Return: tr = r + 1; tc = 0; break;
    default: {
        QString texto = event->text().normalized(QString::NormalizationForm_D);
        texto.remove(forbiddenCharsPattern());
        QTableWidgetItem* cell = item(r, c);
        cell->setText(texto);
        cell->setBackground(QBrush(highlightColor()));
        cell->setForeground(QBrush(isFieldCell(r, c) ? Qt::red : Qt::black));
        tc = c + 1;
        break;
    }
    }

    // Skip over field cells; a full lap without a plain cell leaves the cursor where it was.
    const int limite = (passo == Passo::Cima || passo == Passo::Baixo) ? linhas + 1 : FormText::size + 1;
    bool achou = false;
    for (int volta = 0; volta < limite; ++volta) {
        if (tc >= colunas) {
            tc = 0;
            ++tr;
        } else if (tc < 0) {
            tc = colunas - 1;
            --tr;
        }
        if (tr >= linhas)
            tr = 0;
        else if (tr < 0)
            tr = linhas - 1;
        if (!isFieldCell(tr, tc) || passo == Passo::Nenhum) {
            achou = true;
            break;
        }
        switch (passo) {
        case Passo::Remover: {
            const int antes = options.size();
            removeOption(tr, tc);
            if (options.size() == antes)
                --tc;
            break;
        }
        case Passo::Direita: ++tc; break;
        case Passo::Esquerda: --tc; break;
        case Passo::Cima: --tr; break;
        case Passo::Baixo: ++tr; break;
        case Passo::Nenhum: break;
        }
    }
    if (!achou) {
        tr = r;
        tc = c;
    }

    setCurrentCell(tr, tc);
    if (limpar) {
        QTableWidgetItem* cell = item(tr, tc);
        if (cell && !isFieldCell(tr, tc)) {
            cell->setText(QString());
            cell->setBackground(QBrush(highlightColor()));
            cell->setForeground(QBrush(Qt::black));
        }
    }
}

void TabledEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && !menu.isEmpty())
        menu.popup(event->globalPos());
    QTableWidget::mousePressEvent(event);
}
