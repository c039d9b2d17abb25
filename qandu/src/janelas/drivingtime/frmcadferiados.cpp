#include "drivingtime/frmcadferiados.h"

#include <QMessageBox>
#include <QTableWidgetItem>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "ui_frmCadFeriados.h"
#include "widgets/valorguardado.h"

namespace {

const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");
// Holidays by their date, then by name.
bool antes(const stFeriado& a, const stFeriado& b)
{
    if (a.data != b.data) {
        // An unreadable date goes last.
        if (!a.data.isValid() || !b.data.isValid())
            return a.data.isValid();
        return a.data < b.data;
    }
    return a.nome < b.nome;
}

} // namespace

frmCadFeriados::frmCadFeriados(QWidget* parent, cliConf* conf, int idGrupo, QString nome)
    : QDialog(parent), nome(nome), ui(new Ui::frmCadFeriados), conf(conf), idGrupo(idGrupo)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    mostrarNomeGuardado(ui->leNomeGrupo, nome);
    setWindowTitle(tr("Tabela de Feriados - %1").arg(nome.isEmpty() ? tr("Nova Tabela de Feriados") : nome));
    carregarFeriados();
}

frmCadFeriados::~frmCadFeriados()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmCadFeriados::carregarFeriados()
{
    mostrarFeriados(conf->getFeriadosByGrupo(idGrupo));
}

void frmCadFeriados::mostrarFeriados(const QList<stFeriado>& lista)
{
    feriados = lista;
    // By the calendar: the date text, day first, would put January 2025 before December 2024.
    QList<stFeriado> ordenados = feriados;
    std::stable_sort(ordenados.begin(), ordenados.end(), antes);
    ui->twFeriados->setRowCount(ordenados.size());
    for (int i = 0; i < ordenados.size(); ++i) {
        const stFeriado& f = ordenados.at(i);
        auto* data = new QTableWidgetItem(f.data.toString(FORMATO_DATA));
        data->setData(Qt::UserRole, f.id);
        ui->twFeriados->setItem(i, 0, data);
        ui->twFeriados->setItem(i, 1, new QTableWidgetItem(f.nome));
    }
}

void frmCadFeriados::on_btnAdicionar_clicked()
{
    const int linha = ui->twFeriados->rowCount();
    ui->twFeriados->insertRow(linha);
    auto* data = new QTableWidgetItem(QString());
    data->setData(Qt::UserRole, 0);
    ui->twFeriados->setItem(linha, 0, data);
    ui->twFeriados->setItem(linha, 1, new QTableWidgetItem(QString()));
    ui->twFeriados->setCurrentItem(data);
    ui->twFeriados->editItem(data);
}

void frmCadFeriados::on_btnExcluir_clicked()
{
    const int linha = ui->twFeriados->currentRow();
    if (linha >= 0)
        ui->twFeriados->removeRow(linha);
}

void frmCadFeriados::on_twFeriados_itemChanged(QTableWidgetItem* item)
{
    if (!item)
        return;
    const QString texto = item->text();
    if (item->column() == 0) {
        if (texto.isEmpty())
            return;
        const QDate data = QDate::fromString(texto, QStringLiteral("d/M/yyyy"));
        const QString novo = data.isValid() ? data.toString(FORMATO_DATA) : QString();
        if (novo != texto)
            item->setText(novo);
    } else if (item->column() == 1 && texto.size() > TAM_NOME) {
        QMessageBox::critical(this, tr("Coluna Feriado Inválida"),
                              tr("A Coluna Feriado não pode conter mais que 50 caracteres.\r\n"
                                 "Os caracteres excedentes serão excluí\u00ad"
                                 "dos."));
        item->setText(texto.left(TAM_NOME));
    }
}

void frmCadFeriados::on_btnSalvar_clicked()
{
    feriados.clear();
    nome = ui->leNomeGrupo->text();
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Nome Inválido"), tr("O Nome da Tabela de Feriados deve ser preenchido."));
        return;
    }
    QList<stFeriado> lista;
    for (int linha = 0; linha < ui->twFeriados->rowCount(); ++linha) {
        QTableWidgetItem* data = ui->twFeriados->item(linha, 0);
        QTableWidgetItem* descricao = ui->twFeriados->item(linha, 1);
        stFeriado f;
        f.id = data ? data->data(Qt::UserRole).toInt() : 0;
        f.nome = descricao ? descricao->text() : QString();
        if (f.nome.isEmpty()) {
            QMessageBox::critical(this, tr("Descrição Inválida"), tr("Todos os Feriados devem ter uma descrição."));
            return;
        }
        f.data = QDate::fromString(data ? data->text() : QString(), FORMATO_DATA);
        if (!f.data.isValid()) {
            QMessageBox::critical(this, tr("Data Inválida"),
                                  tr("A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.")
                                      .arg(linha + 1)
                                      .arg(f.nome));
            return;
        }
        lista.append(f);
    }
    feriados = lista;
    accept();
}

void frmCadFeriados::on_btnFechar_clicked()
{
    reject();
}
