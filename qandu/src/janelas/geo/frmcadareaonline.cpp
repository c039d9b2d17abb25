#include "geo/frmcadareaonline.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/sdebug.h"
#include "geo/listacadastro.h"
#include "map/edicaomapa.h"
#include "state/gravacoespendentes.h"
#include "state/cliconf.h"

namespace {

// Kind of each row, under Qt::UserRole + 1.
enum TipoArea { Circular = 0, Ymr = 1, Poligono = 2 };

} // namespace

FrmCadAreaOnline::FrmCadAreaOnline(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Áreas Online"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/desenhar-area-online.png")));
    QPushButton* btnFechar = listacadastro::botao(this, "btnFechar", tr("&Fechar"), "fechar");
    const listacadastro::Widgets w = listacadastro::montar(this, tr("Lista de Áreas:"), {btnFechar});
    edtFiltro = w.filtro;
    lstAreas = w.lista;
    resize(520, 380);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtFiltro, &QLineEdit::textChanged, this,
            [this](const QString& texto) { listacadastro::filtrar(lstAreas, texto); });
    // An area the service deleted leaves the list.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        const int deTipo = tipo == tiposMapa::areaYmr() ? Ymr : tipo == tiposMapa::area() ? Poligono : -1;
        for (int i = lstAreas->count() - 1; deTipo >= 0 && i >= 0; --i) {
            const QListWidgetItem* item = lstAreas->item(i);
            if (item->data(Qt::UserRole + 1).toInt() == deTipo && item->data(Qt::UserRole).toUInt() == id)
                delete lstAreas->takeItem(i);
        }
    });
}

FrmCadAreaOnline::~FrmCadAreaOnline()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void FrmCadAreaOnline::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    progresso = 0;
    lstAreas->clear();
}

void FrmCadAreaOnline::incrementarProgresso()
{
    ++progresso;
}

void FrmCadAreaOnline::exibir()
{
    SDEBUG(1, " %s\n", " > exibir()");
    show();
    emit getAreasYmr(this);
}

void FrmCadAreaOnline::mostrarAreas(int tipo, const QList<QPair<uint32_t, QString>>& areas)
{
    for (int i = lstAreas->count() - 1; i >= 0; --i)
        if (lstAreas->item(i)->data(Qt::UserRole + 1).toInt() == tipo)
            delete lstAreas->takeItem(i);
    for (const auto& [id, texto] : areas) {
        auto* item = new QListWidgetItem(texto, lstAreas);
        item->setData(Qt::UserRole, id);
        item->setData(Qt::UserRole + 1, tipo);
    }
    listacadastro::filtrar(lstAreas, edtFiltro->text());
}

// answers
void FrmCadAreaOnline::getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>) {}
void FrmCadAreaOnline::getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>&) {}

void FrmCadAreaOnline::getAreasYmrOk(uint16_t nrTicket)
{
    if (!listacadastro::pedidoDe(conf, nrTicket, this))
        return;
    QList<QPair<uint32_t, QString>> areas;
    for (const dadosAreaYmr& a : conf->getAreasYmr())
        areas.append({a.getAreymroid(), a.getAreymrlogin() + QStringLiteral(": ") + a.getAreymrnome()});
    mostrarAreas(Ymr, areas);
}

void FrmCadAreaOnline::getAreasOk(uint16_t nrTicket)
{
    if (!listacadastro::pedidoDe(conf, nrTicket, this))
        return;
    QList<QPair<uint32_t, QString>> areas;
    // The first row names the columns: id, name, ..., login.
    const QList<QStringList> linhas = conf->getAreas();
    for (int i = 1; i < linhas.size(); ++i)
        if (linhas.at(i).size() >= 4)
            areas.append({linhas.at(i).at(0).toUInt(), linhas.at(i).at(3) + QStringLiteral(": ") + linhas.at(i).at(1)});
    mostrarAreas(Poligono, areas);
}

void FrmCadAreaOnline::getAreaCircularOk(uint16_t nrTicket)
{
    if (!listacadastro::pedidoDe(conf, nrTicket, this))
        return;
    QList<QPair<uint32_t, QString>> areas;
    for (const dadosAreaCircular& a : conf->getAreasCircular())
        areas.append({a.getId_area(), a.getLogin() + QStringLiteral(": ") + a.getNome()});
    mostrarAreas(Circular, areas);
}

void FrmCadAreaOnline::autenticacaoAreaOnlineOk(uint16_t, uint32_t, QString, QString) {}
