-- The stock view lists one warehouse in storage-location order.
CREATE INDEX IX_TON_KHO_KHO_VI_TRI ON TON_KHO (KHOID, VI_TRI_KHO);
