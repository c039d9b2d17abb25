#ifndef FRMCADAREA_H
#define FRMCADAREA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class QLineEdit;
class QListWidget;
class cliConf;

// Area register of a map window: the cached areas as "login: name" rows; adds through
// the map, shows and removes areas on it and deletes them at the service.
class frmCadArea : public QDialog
{
    Q_OBJECT

public:
    frmCadArea(QWidget* parent, cliConf* conf);
    ~frmCadArea() override;

signals:
    void adicionarArea();
    void excluirArea(QObject* solicitante, uint32_t areoid);
    void exibirArea(const QList<uint32_t>& ids);
    void removerArea(const QList<uint32_t>& ids);
    void getAreas(QObject* solicitante);

public slots:
    void show();
    void getAreasOk(uint16_t nrTicket);
    void limpar();

private slots:
    void adicionar();
    void exibir();
    void remover();
    void btnSelTodos_clicked();
    void excluir();
    void carregaAreas();
    void edtFiltro_textChanged(const QString& text);
    void janela_finished(int result);
    void excluido(const QString& tipo, uint32_t id);

private:
    cliConf* conf;
    QLineEdit* edtFiltro;
    QListWidget* lstAreas;
};

#endif
