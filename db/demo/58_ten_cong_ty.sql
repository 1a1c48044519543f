-- The demo dealership is one company on every print: the HR areas and the labour, apprenticeship
-- and probation contracts drawn from them carry the name the sales and service prints show.
UPDATE CUM_KHU_VUC SET TEN_CONG_TY = 'CÔNG TY TNHH Ô TÔ QELVO' WHERE TEN_CONG_TY = 'Công ty TNHH Xe tải Qelvo';
UPDATE HOP_DONG SET TEN_CONG_TY = 'CÔNG TY TNHH Ô TÔ QELVO' WHERE TEN_CONG_TY = 'Công ty TNHH Xe tải Qelvo';
UPDATE HOC_THU_VIEC SET TEN_CONG_TY = 'CÔNG TY TNHH Ô TÔ QELVO' WHERE TEN_CONG_TY = 'Công ty TNHH Xe tải Qelvo';
