#ifndef FRMCADAREA_H
#define FRMCADAREA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Area register of a map window.
class frmCadArea : public QDialog
{
    Q_OBJECT

public:
    frmCadArea(QWidget* parent, cliConf* conf);
    ~frmCadArea() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void adicionarArea();
    void exibirArea(const QList<uint32_t>& ids);
    void removerArea(const QList<uint32_t>& ids);
    void getAreas(QObject* solicitante);
    void excluirArea(QObject* solicitante, uint32_t areoid);

public slots:
    void getAreasOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
